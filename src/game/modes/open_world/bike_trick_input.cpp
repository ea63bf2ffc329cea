#include "game/modes/open_world/bike_trick_input.h"

#include "engine/input/input.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace game {

TR_DEFINE_COMPONENT(BikeTrickInput) {}

bool BikeTrickInput::wheelieHeld() const {
  return (wheelieButton && wheelieButton->pressed()) || engine::Input::GetKey(wheelieKey);
}

bool BikeTrickInput::stoppieHeld() const {
  return (stoppieButton && stoppieButton->pressed()) || engine::Input::GetKey(stoppieKey);
}

void BikeTrickInput::Update() {
  vehicle::VehicleButtons* buttons = vehicle::VehicleButtons::Current();
  if (!buttons) return;
  if (wheelieHeld()) buttons->gas.Hold(1);
  if (stoppieHeld()) buttons->brake.Hold(1);
}

}  // namespace game
