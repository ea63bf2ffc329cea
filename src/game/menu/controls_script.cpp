/*
 * Keeps the vehicle kit's control mode in step with the saved scheme. The three player choices
 * only store the scheme and redraw the pictures; the change reaches the kit through SetControls,
 * which Update runs each frame, so a choice written to the same key elsewhere is picked up too.
 */
#include "game/menu/controls_script.h"

#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

namespace {
// "Controls": 0 touch buttons, 1 steering wheel, 2 tilt.
constexpr int kButtons = 0;
constexpr int kSteering = 1;
constexpr int kTilt = 2;

void SetPicture(const engine::Ref<engine::Image>& image, const std::string& picture) {
  if (image) image->SetPicture(picture);
}
}  // namespace

TR_DEFINE_COMPONENT(controls_script) {
  ops.Add("SetButtonControls", &controls_script::SetButtonControls);
  ops.Add("SetSteeringControls", &controls_script::SetSteeringControls);
  ops.Add("SettiltControls", &controls_script::SettiltControls);
  ops.Add("SetControls", &controls_script::SetControls);
}

void controls_script::Update() {
  SetControls();
}

// The kit numbers its modes differently from the saved key.
void controls_script::SetControls() {
  auto& settings = vehicle::VehicleSettings::Current();
  // A stored value other than 1 or 2 falls to the default, the touch buttons.
  switch (engine::PlayerPrefs::GetInt(keys::kControls)) {
    case kSteering:
      settings.mobileController = vehicle::MobileControlMode::SteeringWheel;
      break;
    case kTilt:
      settings.mobileController = vehicle::MobileControlMode::Tilt;
      break;
    default:
      settings.mobileController = vehicle::MobileControlMode::TouchScreen;
      break;
  }
}

void controls_script::SetButtonControls() {
  engine::PlayerPrefs::SetInt(keys::kControls, kButtons);
  ShowSelected(kButtons);
}

void controls_script::SetSteeringControls() {
  engine::PlayerPrefs::SetInt(keys::kControls, kSteering);
  ShowSelected(kSteering);
}

void controls_script::SettiltControls() {
  engine::PlayerPrefs::SetInt(keys::kControls, kTilt);
  ShowSelected(kTilt);
}

// Redraws all three pictures so that the earlier choice loses its mark: scheme 1 gives
// ButtonsUnselected, SteeringSelected and TiltUnselected.
void controls_script::ShowSelected(int scheme) {
  SetPicture(ButtonsControlIMG, scheme == kButtons ? ButtonsSelected : ButtonsUnselected);
  SetPicture(SteeringControlsIMG, scheme == kSteering ? SteeringSelected : SteeringUnselected);
  SetPicture(TiltControlsIMG, scheme == kTilt ? TiltSelected : TiltUnselected);
}

}  // namespace game
