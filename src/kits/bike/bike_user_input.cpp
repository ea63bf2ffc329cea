/*
 * Finds the controller on first use and overwrites its controls each frame. Disabling clears them,
 * so the bike is not left with a throttle still held.
 */
#include "kits/bike/bike_user_input.h"

#include "kits/bike/bike_controller.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace bike {

TR_DEFINE_COMPONENT(BikeUserInput) {}

void BikeUserInput::Update() {
  if (!bike_) bike_ = GetComponent<BikeController>();
  if (!bike_) return;
  const vehicle::VehicleButtons* buttons = vehicle::VehicleButtons::Current();
  bike_->controls = buttons ? buttons->Read() : vehicle::VehicleButtons::ReadKeyboard();
}

void BikeUserInput::OnDisable() {
  if (bike_) bike_->controls = {};
}

}  // namespace bike
