/*
 * Reads and writes the engine's saved preferences on each call and caches nothing, so callers see
 * the stored value at once. One assignable listener hears about hint writes; sound changes notify
 * nobody.
 */
#include "game/modes/puzzle/prefs.h"

#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

std::function<void()> Prefs::hintCountChanged;

int Prefs::hintCount() {
  return engine::PlayerPrefs::GetInt(keys::kHints, kStartingHints);
}

void Prefs::SetHintCount(int count) {
  engine::PlayerPrefs::SetInt(keys::kHints, count);
  if (hintCountChanged) hintCountChanged();
}

bool Prefs::soundEnabled() {
  // With nothing saved the sound counts as on; a stored value other than 1 counts as off.
  return engine::PlayerPrefs::GetInt(keys::kSoundSettings, 1) == 1;
}

void Prefs::SetSoundEnabled(bool on) {
  engine::PlayerPrefs::SetInt(keys::kSoundSettings, on ? 1 : 0);
}

}  // namespace game
