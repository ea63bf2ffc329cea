#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// Pushes the body on its object by the same force every physics step, in
// world axes (`force`) and in the body's own axes (`relativeForce`).
class ConstantForce : public engine::Component {
  TR_COMPONENT(ConstantForce, engine::Component)
 public:
  engine::Vector3 force{0, 0, 0};
  engine::Vector3 relativeForce{0, 0, 0};

  void FixedUpdate() override;
};

}  // namespace game
