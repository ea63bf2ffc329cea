/*
 * Feeds the player's controls to the bike each frame and rumbles on hits and crashes.
 */
#include "kits/bike/bike_user_input.h"

#include "kits/bike/bike_controller.h"
#include "kits/vehicle/car_user_input.h"

namespace bike {

TR_DEFINE_COMPONENT(BikeUserInput) {}

void BikeUserInput::Update() {
  if (!bike_) bike_ = GetComponent<BikeController>();
  if (!bike_) return;
  bike_->controls = vehicle::ReadPlayerControls(assist_, gameObject());
  if (bike_->crashes() > crashes_) rumble_.OnCrash();
  crashes_ = bike_->crashes();
}

void BikeUserInput::OnCollisionEnter(const engine::Collision& collision) {
  rumble_.OnHit(collision);
}

void BikeUserInput::OnDisable() {
  // Otherwise the bike would go on riding with the last throttle and steering it was given.
  if (bike_) bike_->controls = {};
}

}  // namespace bike
