#pragma once

#include "engine/core/component.h"

namespace game {

// Swings its object about its own z axis: every physics step the turn runs
// as a triangle wave of four one-second phases, `speed` degrees per step at
// its peak, so the swing reverses every 2 s.
class pendulum : public engine::Component {
  TR_COMPONENT(pendulum, engine::Component)
 public:
  float speed = 10;
  float timer = 0;
  int phase = 0;

  void FixedUpdate() override;
  // Degrees turned in the current phase at the current timer.
  float StepAngle() const;
};

}  // namespace game
