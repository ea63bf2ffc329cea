/*
 * Walks the player through the consent form as a chain of callbacks: update the information, load
 * a form, show it if consent is required, then load the next one. Each step starts only from the
 * previous step's answer, and an error at any step is logged and ends the chain.
 */
#include "game/shell/ump_managerz.h"

#include "kits/adnet/ad_network.h"

namespace game {

TR_DEFINE_COMPONENT(UmpManagerz) {
  ops.Add("LoadConsentForm", &UmpManagerz::LoadConsentForm);
}

namespace {
adnet::ConsentInformation& Consent() {
  return engine::Engine::Current().Get<adnet::AdNetwork>().Consent();
}
}  // namespace

void UmpManagerz::Start() {
  adnet::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  // The answer can come after this component is gone, so the callback holds a checked reference
  // instead of a bare this.
  engine::Ref<UmpManagerz> self(*this);
  Consent().Update(request, [self](std::optional<std::string> error) {
    if (self) self->OnConsentInfoUpdated(std::move(error));
  });
}

void UmpManagerz::OnConsentInfoUpdated(std::optional<std::string> error) {
  if (error) {
    engine::Log::Error(*error);
    return;
  }
  // Without an available form the chain stops here and nothing is shown.
  if (Consent().IsConsentFormAvailable()) LoadConsentForm();
}

void UmpManagerz::LoadConsentForm() {
  engine::Ref<UmpManagerz> self(*this);
  Consent().LoadForm(
      [self](engine::Ref<adnet::ConsentForm> form, std::optional<std::string> error) {
        if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
      });
}

void UmpManagerz::OnLoadConsentForm(engine::Ref<adnet::ConsentForm> consentForm,
                                    std::optional<std::string> error) {
  if (error) {
    engine::Log::Error(*error);
    return;
  }
  // The form is stored before the status check, so it stays at hand even when it is not shown now.
  _consentForm = std::move(consentForm);
  // This check is what ends the cycle of load, show and load again once consent is no longer
  // required.
  if (Consent().GetConsentStatus() != adnet::ConsentStatus::Required || !_consentForm) return;
  engine::Ref<UmpManagerz> self(*this);
  _consentForm->Show([self](std::optional<std::string> showError) {
    if (self) self->OnShowForm(std::move(showError));
  });
}

void UmpManagerz::OnShowForm(std::optional<std::string> error) {
  if (error) {
    engine::Log::Error(*error);
    return;
  }
  // A fresh form is kept ready; it shows again only while still required.
  LoadConsentForm();
}

}  // namespace game
