#pragma once

#include "engine/core/component.h"

namespace game {

// Turns `RotationSpeed` degrees a second: tyres ("Tyres") about their own x
// axis, anything else backwards about its own z axis.
class RoateObject : public engine::Component {
  TR_COMPONENT(RoateObject, engine::Component)
 public:
  float RotationSpeed = 10;

  void Update() override;
};

}  // namespace game
