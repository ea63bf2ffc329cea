/*
 * Passes the static volume and pause calls on to the running engine's audio; when none runs, reads
 * answer full volume and not paused, and writes change nothing.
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

bool AudioListener::pause() {
  const Audio* a = Audio::Current("AudioListener.pause");
  return a && a->paused();
}

void AudioListener::SetPause(bool paused) {
  if (Audio* a = Audio::Current("AudioListener.SetPause")) a->SetPaused(paused);
}

}  // namespace engine
