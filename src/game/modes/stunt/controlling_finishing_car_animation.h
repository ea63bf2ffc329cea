#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// In the finishing scene: of all the car models only the player's own is shown.
class ControllingFinishingCarAnimation : public engine::Component {
  TR_COMPONENT(ControllingFinishingCarAnimation, engine::Component)
 public:
  std::vector<engine::Ref<engine::GameObject>> Cars;
  void Start() override;
};

}  // namespace game
