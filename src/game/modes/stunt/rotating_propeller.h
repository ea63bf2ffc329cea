#pragma once

#include "engine/core/component.h"

namespace game {

// Spins `speed` degrees a frame: about its own x axis for a saw blade, a
// wreck or a fan ("SawBlade", "Wrecked", "FanMain"), else about its y axis.
class RotatingPropeller : public engine::Component {
  TR_COMPONENT(RotatingPropeller, engine::Component)
 public:
  float speed = 10;

  void Update() override;
};

}  // namespace game
