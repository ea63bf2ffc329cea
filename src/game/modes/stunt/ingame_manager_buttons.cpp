// Pause and resume, control schemes, sound sliders and the small buttons.
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/ingame_manager_parts.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"
#include "game/shell/volume_settings.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::PlayerPrefs;
using stunt_detail::Show;

void IngameManager::PauseButton(const engine::Ref<engine::GameObject>& panel) {
  // The controller is given the address of the pause flag, the same one LateUpdate turns into a
  // time scale of 0.
  PauseController::Pause({panel.Get(), Event("_pause")}, &IsAlreadyPaused);
  HideObjects();
}

void IngameManager::ResumeButton(const engine::Ref<engine::GameObject>& panel) {
  PauseController::Resume(panel.Get(), Event("_resume"), true, &IsAlreadyPaused);
  // In the car all driving controls come back; on foot only the first item does, the same state
  // that getting out leaves.
  if (playerEnterbool)
    ShowObjects();
  else if (!OptionalItems.empty())
    Show(OptionalItems[0], true);
}

void IngameManager::SetControlScheme(int scheme) {
  // Only scheme 1 sets the flag; 0 and 2 both clear it. ShowObjects reads it the next time the
  // controls are shown.
  useSteeringWheel = scheme == 1;
  Show(SetControls1stTime, false);
}

void IngameManager::SetButtonControls() {
  // The flag follows the scheme the controller returns, not the number asked for.
  SetControlScheme(PauseController::SetControlScheme(0));
}

void IngameManager::SetSteeringControls() {
  SetControlScheme(PauseController::SetControlScheme(1));
}

void IngameManager::SettiltControls() {
  SetControlScheme(PauseController::SetControlScheme(2));
}

void IngameManager::SetControls() {
  SetControlScheme(PauseController::ApplySavedControlScheme());
}

void IngameManager::Musicvalue() {
  PauseController::MusicSlider(music.Get());
}

void IngameManager::SoundValue() {
  PauseController::SoundSlider(sound.Get());
}

void IngameManager::camAngleChange() {
  engine::Log::Info("cam angle change");
  // Holds the value from before the flip: a press while camAngle is true gives a distance of 8.5,
  // and the next press gives 8.
  const bool before = camAngle;
  camAngle = !camAngle;
  // This changes the shared camera template, not the distance of this level's vehicleCamera, which
  // Update keeps steering itself.
  auto& cam = vehicle::VehicleSettings::Current().cameraTemplate;
  cam.distance = before ? 8.5f : 8.0f;
  cam.height = 4;
}

// The rate prompt belongs to the result; here the button only closes it.
void IngameManager::ownadClick() {
  // The panel closes first, so it goes away even when there is no link to open.
  Show(ownAd, false);
  if (!ownAdLink.empty()) engine::Application::OpenURL(ownAdLink);
}

void IngameManager::ownadCloseClick() {
  Show(ownAd, false);
}

void IngameManager::ShowInter() {
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
}

void IngameManager::ShowInterAD() {
  ShowInter();
}

void IngameManager::ActivatePanel(const engine::Ref<engine::GameObject>& panel) {
  Show(panel, true);
}

void IngameManager::DeactivatePanel(const engine::Ref<engine::GameObject>& panel) {
  Show(panel, false);
}

void IngameManager::oldcarpanel_hide() {
  Show(oldCarShowDialogue, false);
}

void IngameManager::LoadSceneOldcar() {
  // Clears a static flag, so the change outlasts this controller. No scene is loaded here.
  rewardAdShown = false;
  Show(oldCarShowDialogue, false);
}

}  // namespace game
