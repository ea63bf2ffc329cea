#pragma once

#include "engine/core/engine.h"

namespace game {

// The tutorial's pointing hand: gone 3 s after each time it is shown.
class ControllingAnim : public engine::Component {
  TR_COMPONENT(ControllingAnim, engine::Component)
 public:
  engine::Ref<engine::GameObject> TutorialHand;
  void OnEnable() override;
  void HideHand();
};

}  // namespace game
