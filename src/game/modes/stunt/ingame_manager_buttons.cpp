// Pause and resume, control schemes, sound sliders and the small buttons.
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/ingame_manager_parts.h"
#include "game/shell/saved_keys.h"
#include "game/shell/volume_settings.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::PlayerPrefs;
using stunt_detail::Show;

void IngameManager::PauseButton(const engine::Ref<engine::GameObject>& panel) {
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
  Report("_pause");
  Show(panel, true);
  HideObjects();
  engine::AudioListener::SetVolume(0);
  IsAlreadyPaused = true;
  engine::Time::SetTimeScale(0);
}

void IngameManager::ResumeButton(const engine::Ref<engine::GameObject>& panel) {
  engine::Time::SetTimeScale(1);
  IsAlreadyPaused = false;
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
  engine::AudioListener::SetVolume(1);
  Report("_resume");
  Show(panel, false);
  if (playerEnterbool)
    ShowObjects();
  else if (!OptionalItems.empty())
    Show(OptionalItems[0], true);
}

void IngameManager::SetControlScheme(int scheme) {
  auto& settings = vehicle::VehicleSettings::Current();
  useSteeringWheel = scheme == 1;
  if (scheme == 1)
    settings.mobileController = vehicle::MobileControlMode::SteeringWheel;
  else if (scheme == 2)
    settings.mobileController = vehicle::MobileControlMode::Tilt;
  else
    settings.mobileController = vehicle::MobileControlMode::TouchScreen;
  Show(SetControls1stTime, false);
}

void IngameManager::SetButtonControls() {
  PlayerPrefs::SetInt(keys::kControls, 0);
  SetControlScheme(0);
}

void IngameManager::SetSteeringControls() {
  PlayerPrefs::SetInt(keys::kControls, 1);
  SetControlScheme(1);
}

void IngameManager::SettiltControls() {
  PlayerPrefs::SetInt(keys::kControls, 2);
  SetControlScheme(2);
}

void IngameManager::SetControls() {
  const int stored = PlayerPrefs::GetInt(keys::kControls);
  SetControlScheme(stored == 1 || stored == 2 ? stored : 0);
}

void IngameManager::Musicvalue() {
  if (music) ApplyMusicVolume(music->value());
}

void IngameManager::SoundValue() {
  if (sound) ApplySoundVolume(sound->value());
}

void IngameManager::camAngleChange() {
  engine::Log::Info("cam angle change");
  const bool before = camAngle;
  camAngle = !camAngle;
  auto& cam = vehicle::VehicleSettings::Current().cameraTemplate;
  cam.distance = before ? 8.5f : 8.0f;
  cam.height = 4;
}

// The rate prompt belongs to the result; here the button only closes it.
void IngameManager::ownadClick() {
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
  rewardAdShown = false;
  Show(oldCarShowDialogue, false);
}

}  // namespace game
