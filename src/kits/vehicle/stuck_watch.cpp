/*
 * Adds up the time a car is asked to move but doesn't; letting go, moving or losing control
 * restarts the count.
 */
#include "kits/vehicle/stuck_watch.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "kits/vehicle/car_controller.h"

namespace vehicle {

TR_DEFINE_COMPONENT(StuckWatch) {
  ops.Add("Clear", &StuckWatch::Clear);
}

void StuckWatch::Clear() {
  stuckFor_ = 0;
  anchor_ = gameObject().transform.Position();
}

void StuckWatch::FixedUpdate() {
  const auto* car = gameObject().GetComponent<CarController>();
  if (!car) return;
  const VehicleControls& c = car->controls;
  const bool asking = c.throttle > 0.1f || c.brake > 0.1f;
  const engine::Vector3 at = gameObject().transform.Position();
  // The anchor stays put while time is counted, so slow creeping adds up: at 1 m/s the car clears
  // 1.5 m after 1.5 s.
  const bool moving = car->speed() >= movingSpeed || glm::distance(at, anchor_) > movedDistance;
  if (!asking || moving || !car->canControl) {
    stuckFor_ = 0;
    anchor_ = at;
    return;
  }
  stuckFor_ += engine::Time::fixedDeltaTime();
}

}  // namespace vehicle
