#include "game/shell/volume_settings.h"

#include "engine/audio/audio_listener.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

void ApplySoundVolume(float value) {
  engine::PlayerPrefs::SetFloat(keys::kSoundValue, value);
  if (value == 0) {
    engine::AudioListener::SetPause(true);
    return;
  }
  engine::AudioListener::SetPause(false);
  engine::AudioListener::SetVolume(value);
}

// Music shares the sound's setting until it has a channel of its own.
void ApplyMusicVolume(float value) {
  ApplySoundVolume(value);
}

}  // namespace game
