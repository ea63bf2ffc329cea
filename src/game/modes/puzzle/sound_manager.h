#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

// Every puzzle sound goes through PlaySound, so one setting silences all.
// One copy lives across scene loads; a later one destroys itself.
class SoundManager : public engine::Component {
  TR_COMPONENT(SoundManager, engine::Component)
 public:
  static engine::Ref<SoundManager> instance;

  engine::Ref<engine::AudioSource> moveTileSound, star1Sound, star2Sound, star3Sound,
      pathCompletedSound, hintSound, scoreSound, goalSound, music;

  void Awake() override;
  void PlaySound(engine::Ref<engine::AudioSource> source);
  // The sound button: flips "SoundSettings"; music stops or starts with it.
  void ToggleSound();
  void PlayMusic();
};

// PlaySound on the live manager, if there is one.
void PlayPuzzleSound(engine::Ref<engine::AudioSource> SoundManager::*source);

}  // namespace game
