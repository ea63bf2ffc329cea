/*
 * Plays puzzle sounds through one gate that reads the saved setting at the moment of each call.
 * Awake claims the shared instance, and PlayPuzzleSound reaches it by pointer to member, so
 * callers need no manager of their own.
 */
#include "game/modes/puzzle/sound_manager.h"

#include "game/modes/puzzle/prefs.h"

namespace game {

engine::Ref<SoundManager> SoundManager::instance;

TR_DEFINE_COMPONENT(SoundManager) {
  ops.Add("ToggleSound", &SoundManager::ToggleSound);
  ops.Add("PlayMusic", &SoundManager::PlayMusic);
  ops.SetSingleInstance([] { return SoundManager::instance.Get(); });
}

void SoundManager::Awake() {
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = engine::Ref<SoundManager>(this);
  // A child lasts only as long as its parent, so just a root object is marked to survive scene
  // loads.
  if (!gameObject().Parent()) engine::DontDestroyOnLoad(gameObject());
}

void SoundManager::PlaySound(engine::Ref<engine::AudioSource> source) {
  if (source && Prefs::soundEnabled()) source->Play();
}

void SoundManager::PlayMusic() {
  if (music && !music->isPlaying()) PlaySound(music);
}

void SoundManager::ToggleSound() {
  // The setting is saved first because PlayMusic goes through PlaySound, which reads it back.
  Prefs::SetSoundEnabled(!Prefs::soundEnabled());
  if (!music) return;
  if (Prefs::soundEnabled())
    PlayMusic();
  else
    music->Stop();
}

void PlayPuzzleSound(engine::Ref<engine::AudioSource> SoundManager::*source) {
  if (SoundManager::instance) SoundManager::instance->PlaySound((*SoundManager::instance).*source);
}

}  // namespace game
