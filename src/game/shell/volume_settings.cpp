/*
 * Stores the sound and music volumes in the player preferences and passes them to the audio
 * listener. The Apply functions save and set one value from a slider, while ApplySavedVolumes only
 * reads.
 */
#include "game/shell/volume_settings.h"

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {
bool Usable(float value, const char* slider) {
  if (std::isfinite(value)) return true;
  engine::Log::Errorf("{} volume {} is not a number; ignored", slider, value);
  return false;
}
}  // namespace

// A NaN or infinite value leaves both the saved and the current volume untouched.
void ApplySoundVolume(float value) {
  if (!Usable(value, "Sound")) return;
  engine::PlayerPrefs::SetFloat(keys::kSoundValue, value);
  engine::AudioListener::SetSoundVolume(value);
}

void ApplyMusicVolume(float value) {
  if (!Usable(value, "Music")) return;
  engine::PlayerPrefs::SetFloat(keys::kMusicValue, value);
  engine::AudioListener::SetMusicVolume(value);
}

float SavedSoundVolume() {
  return engine::PlayerPrefs::GetFloat(keys::kSoundValue, 1.0f);
}

// With no music value saved and sound at 0.4, this gives 0.4; with neither saved, 1.
float SavedMusicVolume() {
  return engine::PlayerPrefs::GetFloat(keys::kMusicValue, SavedSoundVolume());
}

void ApplySavedVolumes() {
  engine::AudioListener::SetSoundVolume(SavedSoundVolume());
  engine::AudioListener::SetMusicVolume(SavedMusicVolume());
}

}  // namespace game
