#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "kits/adnet/consent_form.h"
#include "kits/adnet/consent_status.h"

namespace adnet {

class AdNetwork;

// The network's consent service: what the app must ask of the player in the
// player's region, and the form that asks it.
class ConsentInformation {
 public:
  explicit ConsentInformation(AdNetwork& network) : network_(network) {}

  // onUpdated gets an error text, or nothing when the information is fresh.
  void Update(const ConsentRequestParameters& parameters,
              std::function<void(std::optional<std::string>)> onUpdated);
  bool IsConsentFormAvailable() const { return formAvailable_; }
  ConsentStatus GetConsentStatus() const { return status_; }
  void LoadForm(std::function<void(engine::Ref<ConsentForm>, std::optional<std::string>)> onLoaded);
  // Back to a first run's state.
  void Reset();

 private:
  friend class AdNetwork;
  friend class ConsentForm;
  void FormDismissed();

  AdNetwork& network_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool formAvailable_ = false;
};

}  // namespace adnet
