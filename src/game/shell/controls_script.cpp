/*
 * Keeps the saved steering scheme and the vehicle kit's control mode in step. A choice is
 * normalised, saved and applied in one call, and then the three pictures are redrawn. Update reads
 * the store again and reapplies the scheme, so a value saved elsewhere takes effect without a call
 * to this component. The pictures change only through the three setters, not when a scheme is
 * reapplied.
 */
#include "game/shell/controls_script.h"

#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

namespace {
// An image that is not set is skipped, so a scene may wire only some of the three.
void SetPicture(const engine::Ref<engine::Image>& image, const std::string& picture) {
  if (image) image->SetPicture(picture);
}

// Folds unknown values into touch buttons: 1 and 2 pass through, while 7 or -1 gives 0.
int Known(int scheme) {
  return scheme == controls_script::kSteering || scheme == controls_script::kTilt
             ? scheme
             : controls_script::kButtons;
}

// The kit numbers its modes differently from the saved key.
vehicle::MobileControlMode ModeOf(int scheme) {
  switch (scheme) {
    case controls_script::kSteering:
      return vehicle::MobileControlMode::SteeringWheel;
    case controls_script::kTilt:
      return vehicle::MobileControlMode::Tilt;
    default:
      return vehicle::MobileControlMode::TouchScreen;
  }
}
}  // namespace

TR_DEFINE_COMPONENT(controls_script) {
  ops.Add("SetButtonControls", &controls_script::SetButtonControls);
  ops.Add("SetSteeringControls", &controls_script::SetSteeringControls);
  ops.Add("SettiltControls", &controls_script::SettiltControls);
  ops.Add("SetControls", &controls_script::SetControls);
}

int controls_script::Choose(int scheme) {
  const int known = Known(scheme);
  engine::PlayerPrefs::SetInt(keys::kControls, known);
  vehicle::VehicleSettings::Current().mobileController = ModeOf(known);
  return known;
}

// An unknown saved value is applied as touch buttons but stays as it is in the store.
int controls_script::ApplySaved() {
  const int known = Known(engine::PlayerPrefs::GetInt(keys::kControls));
  vehicle::VehicleSettings::Current().mobileController = ModeOf(known);
  return known;
}

void controls_script::Update() {
  SetControls();
}

void controls_script::SetControls() {
  ApplySaved();
}

void controls_script::SetButtonControls() {
  ShowSelected(Choose(kButtons));
}

void controls_script::SetSteeringControls() {
  ShowSelected(Choose(kSteering));
}

void controls_script::SettiltControls() {
  ShowSelected(Choose(kTilt));
}

void controls_script::ShowSelected(int scheme) {
  SetPicture(ButtonsControlIMG, scheme == kButtons ? ButtonsSelected : ButtonsUnselected);
  SetPicture(SteeringControlsIMG, scheme == kSteering ? SteeringSelected : SteeringUnselected);
  SetPicture(TiltControlsIMG, scheme == kTilt ? TiltSelected : TiltUnselected);
}

}  // namespace game
