#include "game/menu/menu_settings.h"

#include "engine/core/log.h"
#include "engine/device/system_info.h"
#include "engine/graphics/quality_settings.h"
#include "engine/store/player_prefs.h"
#include "game/menu/main_menu_manager.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/saved_keys.h"
#include "game/shell/volume_settings.h"

namespace game {

using engine::PlayerPrefs;

namespace {

constexpr float kMusicVolumeOn = 0.8f;
constexpr float kButtonVolumeOn = 1;

enum Scheme { kTouchButtons = 0, kSteeringWheel = 1, kTilt = 2 };
constexpr int kQualitySteps = 3;  // 0 high, 1 medium, 2 low

// The device's memory picks the quality a start takes.
constexpr int kHighQualityMemoryMB = memory::kHighQualityMB;
constexpr int kLowQualityMemoryMB = memory::kHeavyEffectsMB;
constexpr int kHighQualityLevel = 4;
constexpr int kMediumQualityLevel = 1;
constexpr int kLowQualityLevel = 0;

void SetPicture(const engine::Ref<engine::Image>& image, const std::string& picture) {
  if (image) image->SetPicture(picture);
}

void SetVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
  if (source) source->SetVolume(volume);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

TR_DEFINE_COMPONENT(MenuSettings) {
  using S = MenuSettings;
  ops.Add("SetButtonControls", &S::SetButtonControls);
  ops.Add("SetSteeringControls", &S::SetSteeringControls);
  ops.Add("SettiltControls", &S::SettiltControls);
  ops.Add("ControlSound", &S::ControlSound);
  ops.Add("Musicvalue", &S::Musicvalue);
  ops.Add("SoundValue", &S::SoundValue);
  ops.Add("NextQuaity", &S::NextQuaity);
  ops.Add("PrevQuality", &S::PrevQuality);
  ops.Add("SetQuailtySettins", &S::SetQuailtySettins);
}

// ---- control scheme --------------------------------------------------------------------------

// Icons and ticks both show the saved scheme; unknown values show the touch
// buttons as chosen, as the levels treat them.
void MenuSettings::ApplyControlIcons() {
  const int saved = PlayerPrefs::GetInt(keys::kControls);
  const int scheme = saved == kSteeringWheel || saved == kTilt ? saved : kTouchButtons;
  SetPicture(ButtonsControlIMG, scheme == kTouchButtons ? ButtonsSelected : ButtonsUnselected);
  SetPicture(SteeringControlsIMG, scheme == kSteeringWheel ? SteeringSelected : SteeringUnselected);
  SetPicture(TiltControlsIMG, scheme == kTilt ? TiltSelected : TiltUnselected);
  Show(arrowtick, scheme == kTouchButtons);
  Show(steeringTick, scheme == kSteeringWheel);
  Show(tiltTick, scheme == kTilt);
}

void MenuSettings::ShowControlTick(int scheme) {
  PlayerPrefs::SetInt(keys::kControls, scheme);
  ApplyControlIcons();
}

void MenuSettings::SetButtonControls() {
  ShowControlTick(kTouchButtons);
}

void MenuSettings::SetSteeringControls() {
  ShowControlTick(kSteeringWheel);
}

void MenuSettings::SettiltControls() {
  ShowControlTick(kTilt);
}

// ---- sound -----------------------------------------------------------------------------------

void MenuSettings::SetSoundVolumes(float musicVolume, float buttonVolume) {
  const auto* menu = gameObject().GetComponent<MainMenuManager>();
  if (!menu) return;
  SetVolume(menu->BackGroundMusic, musicVolume);
  SetVolume(menu->ButtonClickSound, buttonVolume);
  SetVolume(menu->ButtonBackSound, buttonVolume);
}

void MenuSettings::ApplySoundSwitch() {
  const int control = PlayerPrefs::GetInt(keys::kSoundControl);
  if (control != 0 && control != 1) return;  // the scene's sound stays
  CheckSound = control == 1;
  SetPicture(soundIMG, CheckSound ? SoundOn : SoundOff);
  if (CheckSound)
    SetSoundVolumes(kMusicVolumeOn, kButtonVolumeOn);
  else
    SetSoundVolumes(0, 0);
}

void MenuSettings::ControlSound() {
  PlayerPrefs::SetInt(keys::kSoundControl, CheckSound ? 0 : 1);
  CheckSound = !CheckSound;
  SetPicture(soundIMG, CheckSound ? SoundOn : SoundOff);
  if (CheckSound)
    SetSoundVolumes(kMusicVolumeOn, kButtonVolumeOn);
  else
    SetSoundVolumes(0, 0);
}

void MenuSettings::Musicvalue(float value) {
  ApplyMusicVolume(value);
}

void MenuSettings::SoundValue(float value) {
  ApplySoundVolume(value);
}

// ---- graphics quality --------------------------------------------------------------------------

void MenuSettings::SetQuailtySettins(int i) {
  const char* name = i == 0 ? "HIGH" : i == 1 ? "MEDIUM" : "LOW";
  if (quailtyText) quailtyText->SetText(name);
  engine::QualitySettings::SetQualityLevel(i == 0 ? 4 : i == 1 ? 1 : 0);
}

void MenuSettings::NextQuaity() {
  qualityIndex = qualityIndex >= kQualitySteps - 1 || qualityIndex < 0 ? 0 : qualityIndex + 1;
  SetQuailtySettins(qualityIndex);
}

void MenuSettings::PrevQuality() {
  qualityIndex =
      qualityIndex <= 0 || qualityIndex >= kQualitySteps ? kQualitySteps - 1 : qualityIndex - 1;
  SetQuailtySettins(qualityIndex);
}

// The choice in the settings is not kept: every start takes the device's.
void MenuSettings::ApplyDefaultQuality() {
  const int memory = engine::SystemInfo::systemMemorySize();
  const int level = memory > kHighQualityMemoryMB   ? kHighQualityLevel
                    : memory <= kLowQualityMemoryMB ? kLowQualityLevel
                                                    : kMediumQualityLevel;
  engine::QualitySettings::SetQualityLevel(level);
}

void MenuSettings::ApplySavedVolume() {
  if (!PlayerPrefs::HasKey(keys::kSoundValue)) PlayerPrefs::SetFloat(keys::kSoundValue, 1.0f);
  const float saved = PlayerPrefs::GetFloat(keys::kSoundValue);
  // Moving a slider runs its handler, so a saved 0 pauses the audio again.
  if (sound) sound->SetValue(saved);
  if (music) music->SetValue(SavedMusicVolume());
}

}  // namespace game
