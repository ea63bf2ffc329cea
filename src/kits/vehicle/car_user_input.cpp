/*
 * Replaces the car's whole control set every frame, retrying the lookup until a CarController is
 * found, and clears it when disabled so the last input doesn't keep driving.
 */
#include "kits/vehicle/car_user_input.h"

#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace vehicle {

TR_DEFINE_COMPONENT(CarUserInput) {}

void CarUserInput::Update() {
  if (!car_) car_ = GetComponent<CarController>();
  if (!car_) return;
  const VehicleButtons* buttons = VehicleButtons::Current();
  car_->controls = buttons ? buttons->Read() : VehicleButtons::ReadKeyboard();
}

void CarUserInput::OnDisable() {
  if (car_) car_->controls = {};
}

}  // namespace vehicle
