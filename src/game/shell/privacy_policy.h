#pragma once

#include <string>

#include "engine/core/engine.h"

namespace game {

// The privacy dialogue, shown at every start of its scene until answered.
class PrivacyPolicy : public engine::Component {
  TR_COMPONENT(PrivacyPolicy, engine::Component)
 public:
  engine::Ref<engine::GameObject> privacyPolicyDialogue;
  std::string privacyPolicyUrl;

  void Start() override;
  void yesClicked();
  void noClicked();
  void showPrivacyClicked();

 private:
  void Answered();
};

}  // namespace game
