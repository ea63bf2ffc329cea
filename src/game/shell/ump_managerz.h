#pragma once

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "kits/adnet/consent_form.h"

namespace game {

// Runs the ads platform's consent form: asks for the consent information and
// shows the form while the platform says consent is required.
class UmpManagerz : public engine::Component {
  TR_COMPONENT(UmpManagerz, engine::Component)
 public:
  engine::Ref<adnet::ConsentForm> _consentForm;

  void Start() override;
  void OnConsentInfoUpdated(std::optional<std::string> error);
  void LoadConsentForm();
  void OnLoadConsentForm(engine::Ref<adnet::ConsentForm> consentForm,
                         std::optional<std::string> error);
  void OnShowForm(std::optional<std::string> error);
};

}  // namespace game
