/*
 * Touching a trigger named RollerCoaster starts a countdown, and while it runs, each physics step
 * overwrites the controls of a car whose autopilot is enabled.
 */
#include "content/stunt/stunt_loop_hold.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_controller.h"

namespace content {

TR_DEFINE_COMPONENT(StuntLoopHold) {}

void StuntLoopHold::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().name == "RollerCoaster") left_ = holdSeconds;
}

void StuntLoopHold::FixedUpdate() {
  if (left_ <= 0) return;
  // The countdown also runs while the pilot is off, so switching it on later resumes no old hold.
  left_ -= engine::Time::fixedDeltaTime();
  auto* pilot = GetComponent<vehicle::Autopilot>();
  auto* car = GetComponent<vehicle::CarController>();
  if (!pilot || !pilot->enabled() || !car) return;
  car->controls.steer = 0;
  car->controls.throttle = 1;
  car->controls.brake = 0;
  car->controls.handbrake = 0;
}

}  // namespace content
