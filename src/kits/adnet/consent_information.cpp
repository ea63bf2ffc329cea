/*
 * Answers consent requests in two stages: the error is settled and recorded when the call is made,
 * then the outcome is posted to arrive after the load latency. A successful Update has to come
 * before LoadForm, because only Update can raise the form-available flag that LoadForm checks. The
 * network owns every loaded form, and callers get a Ref to it.
 */
#include "kits/adnet/consent_information.h"

#include "engine/core/log.h"
#include "kits/adnet/ad_network.h"

namespace adnet {

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                std::function<void(std::optional<std::string>)> onUpdated) {
  std::string error = network_.settings.consentUpdateError;
  if (error.empty() && !network_.NetworkReachable()) error = "Network error: no connection";
  network_.records_.consentUpdates.push_back(
      {parameters.tagForUnderAgeOfConsent, error, network_.Now()});
  // The lambda holds a bare this, so the object must outlive the wait. Status and form
  // availability are read from the settings on delivery, whereas the error is the one captured at
  // the call.
  network_.Post(network_.settings.loadLatency, [this, error, done = std::move(onUpdated)] {
    if (!error.empty()) {
      engine::Log::Warningf("adnet: consent information update failed: {}", error);
      if (done) done(error);
      return;
    }
    // Consent once given stays given, as the service keeps it for the app.
    if (status_ != ConsentStatus::Obtained) status_ = network_.settings.consentStatus;
    formAvailable_ = network_.settings.consentFormAvailable;
    if (done) done(std::nullopt);
  });
}

void ConsentInformation::LoadForm(
    std::function<void(engine::Ref<ConsentForm>, std::optional<std::string>)> onLoaded) {
  std::string error = network_.settings.formLoadError;
  if (error.empty() && !formAvailable_) error = "No consent form is available";
  if (error.empty() && !network_.NetworkReachable()) error = "Network error: no connection";
  network_.records_.formLoads.push_back({error, network_.Now()});
  network_.Post(network_.settings.loadLatency, [this, error, done = std::move(onLoaded)] {
    if (!error.empty()) {
      engine::Log::Warningf("adnet: consent form load failed: {}", error);
      if (done) done(nullptr, error);
      return;
    }
    // The form goes into the network's list first, since the Ref made from it owns nothing.
    network_.forms_.push_back(std::make_unique<ConsentForm>(network_));
    engine::Ref<ConsentForm> form(*network_.forms_.back());
    if (done) done(form, std::nullopt);
  });
}

void ConsentInformation::Reset() {
  status_ = ConsentStatus::Unknown;
  formAvailable_ = false;
}

// Only Required moves on to Obtained; any other status stays as it was.
void ConsentInformation::FormDismissed() {
  if (status_ == ConsentStatus::Required) status_ = ConsentStatus::Obtained;
}

}  // namespace adnet
