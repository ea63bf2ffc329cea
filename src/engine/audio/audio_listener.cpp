/*
 * Forwards the global volume, bus and pause calls to the running engine's Audio, which holds the
 * values and does the checking. Nothing is stored here. With no engine running, Audio::Current
 * logs the error under the name passed in, setters do nothing and volume getters answer 1.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace engine {

float AudioListener::volume() {
  const Audio* a = Audio::Current("AudioListener.volume");
  return a ? a->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (Audio* a = Audio::Current("AudioListener.SetVolume")) a->SetListenerVolume(volume);
}

float AudioListener::soundVolume() {
  const Audio* a = Audio::Current("AudioListener.soundVolume");
  return a ? a->busVolume(AudioBus::Sound) : 1.0f;
}

void AudioListener::SetSoundVolume(float volume) {
  if (Audio* a = Audio::Current("AudioListener.SetSoundVolume"))
    a->SetBusVolume(AudioBus::Sound, volume);
}

float AudioListener::musicVolume() {
  const Audio* a = Audio::Current("AudioListener.musicVolume");
  return a ? a->busVolume(AudioBus::Music) : 1.0f;
}

void AudioListener::SetMusicVolume(float volume) {
  if (Audio* a = Audio::Current("AudioListener.SetMusicVolume"))
    a->SetBusVolume(AudioBus::Music, volume);
}

bool AudioListener::pause() {
  const Audio* a = Audio::Current("AudioListener.pause");
  // Without an engine the answer is false, so callers see audio as not paused.
  return a && a->paused();
}

void AudioListener::SetPause(bool paused) {
  if (Audio* a = Audio::Current("AudioListener.SetPause")) a->SetPaused(paused);
}

}  // namespace engine
