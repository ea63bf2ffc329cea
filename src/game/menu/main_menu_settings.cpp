#include <cstdlib>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/device/system_info.h"
#include "engine/graphics/quality_settings.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/main_menu_manager.h"
#include "game/shell/coins.h"
#include "game/shell/saved_keys.h"
#include "game/shell/volume_settings.h"

namespace game {

using engine::PlayerPrefs;

namespace {

constexpr float kMusicVolumeOn = 0.8f;
constexpr float kButtonVolumeOn = 1;

enum Scheme { kTouchButtons = 0, kSteeringWheel = 1, kTilt = 2 };
constexpr int kQualitySteps = 3;  // 0 high, 1 medium, 2 low

void SetPicture(const engine::Ref<engine::Image>& image, const std::string& picture) {
  if (image) image->SetPicture(picture);
}

void SetVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
  if (source) source->SetVolume(volume);
}

}  // namespace

// ---- control scheme --------------------------------------------------------------------------

// Icons and ticks both show the saved scheme; unknown values show the touch
// buttons as chosen, as the levels treat them.
void MainMenuManager::ApplyControlIcons() {
  const int saved = PlayerPrefs::GetInt(keys::kControls);
  const int scheme = saved == kSteeringWheel || saved == kTilt ? saved : kTouchButtons;
  SetPicture(ButtonsControlIMG, scheme == kTouchButtons ? ButtonsSelected : ButtonsUnselected);
  SetPicture(SteeringControlsIMG, scheme == kSteeringWheel ? SteeringSelected : SteeringUnselected);
  SetPicture(TiltControlsIMG, scheme == kTilt ? TiltSelected : TiltUnselected);
  Show(arrowtick, scheme == kTouchButtons);
  Show(steeringTick, scheme == kSteeringWheel);
  Show(tiltTick, scheme == kTilt);
}

void MainMenuManager::ShowControlTick(int scheme) {
  PlayerPrefs::SetInt(keys::kControls, scheme);
  ApplyControlIcons();
}

void MainMenuManager::SetButtonControls() {
  ShowControlTick(kTouchButtons);
}

void MainMenuManager::SetSteeringControls() {
  ShowControlTick(kSteeringWheel);
}

void MainMenuManager::SettiltControls() {
  ShowControlTick(kTilt);
}

// ---- sound -----------------------------------------------------------------------------------

void MainMenuManager::SetSoundVolumes(float musicVolume, float buttonVolume) {
  SetVolume(BackGroundMusic, musicVolume);
  SetVolume(ButtonClickSound, buttonVolume);
  SetVolume(ButtonBackSound, buttonVolume);
}

void MainMenuManager::ApplySoundSwitch() {
  const int control = PlayerPrefs::GetInt(keys::kSoundControl);
  if (control != 0 && control != 1) return;  // the scene's sound stays
  CheckSound = control == 1;
  SetPicture(soundIMG, CheckSound ? SoundOn : SoundOff);
  if (CheckSound)
    SetSoundVolumes(kMusicVolumeOn, kButtonVolumeOn);
  else
    SetSoundVolumes(0, 0);
}

void MainMenuManager::ControlSound() {
  PlayerPrefs::SetInt(keys::kSoundControl, CheckSound ? 0 : 1);
  CheckSound = !CheckSound;
  SetPicture(soundIMG, CheckSound ? SoundOn : SoundOff);
  if (CheckSound)
    SetSoundVolumes(kMusicVolumeOn, kButtonVolumeOn);
  else
    SetSoundVolumes(0, 0);
}

void MainMenuManager::Musicvalue(float value) {
  ApplyMusicVolume(value);
}

void MainMenuManager::SoundValue(float value) {
  ApplySoundVolume(value);
}

// ---- graphics quality --------------------------------------------------------------------------

void MainMenuManager::SetQuailtySettins(int i) {
  const char* name = i == 0 ? "HIGH" : i == 1 ? "MEDIUM" : "LOW";
  if (quailtyText) quailtyText->SetText(name);
  engine::QualitySettings::SetQualityLevel(i == 0 ? 4 : i == 1 ? 1 : 0);
}

void MainMenuManager::NextQuaity() {
  qualityIndex = qualityIndex >= kQualitySteps - 1 || qualityIndex < 0 ? 0 : qualityIndex + 1;
  SetQuailtySettins(qualityIndex);
}

void MainMenuManager::PrevQuality() {
  qualityIndex =
      qualityIndex <= 0 || qualityIndex >= kQualitySteps ? kQualitySteps - 1 : qualityIndex - 1;
  SetQuailtySettins(qualityIndex);
}

// ---- exit dialogue
// --------------------------------------------------------------------------------

// No brings back only what the dialogue hid: opened by the back key over a
// mode selection, it leaves the selection as it was.
void MainMenuManager::ExitBtnClick(engine::GameObject* MainMenu) {
  if (!MainMenu || !MainMenu->activeSelf()) return;
  MainMenu->SetActive(false);
  hiddenByExit_ = engine::Ref<engine::GameObject>(MainMenu);
}

void MainMenuManager::ExitNoClick(engine::GameObject* MainMenu) {
  if (MainMenu && hiddenByExit_ == MainMenu) MainMenu->SetActive(true);
  hiddenByExit_ = nullptr;
}

// A phone ends the process at once; elsewhere the game quits normally.
void MainMenuManager::ExitYesClick() {
  if (engine::SystemInfo::operatingSystem().find("Android") != std::string::npos) std::exit(0);
  engine::Engine::Current().Quit();
}

}  // namespace game
