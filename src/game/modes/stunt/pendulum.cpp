/*
 * Turns its object by a per-step angle chosen from the current phase and timer.
 */
#include "game/modes/stunt/pendulum.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

TR_DEFINE_COMPONENT(pendulum) {}

float pendulum::StepAngle() const {
  // With speed 10 and timer 0.25, the phases give 7.5, -2.5, -7.5 and 2.5.
  switch (phase) {
    case 0:
      return speed * (1 - timer);
    case 1:
      return -speed * timer;
    case 2:
      return -speed * (1 - timer);
    default:
      return speed * timer;
  }
}

void pendulum::FixedUpdate() {
  timer += engine::Time::deltaTime();
  if (timer > 1) {
    phase = (phase + 1) % 4;
    timer = 0;
  }
  transform().Rotate({0, 0, StepAngle()});
}

}  // namespace game
