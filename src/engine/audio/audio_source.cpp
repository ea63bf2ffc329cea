/*
 * Holds the playback state of one sound source: its clip position, length, pause flag and voice
 * id. Starting a sound takes the length and a fresh id from Audio, which then calls Advance from
 * its frame step and reads the state when listing voices. One-shots are handed to Audio and leave
 * the source's own clip untouched, but they share its pause and stop.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

TR_DEFINE_COMPONENT(AudioSource) {
  ops.Add("Play", &AudioSource::Play);
  ops.Add("Stop", &AudioSource::Stop);
  ops.Add("Pause", &AudioSource::Pause);
  ops.Add("UnPause", &AudioSource::UnPause);
  // Registered by hand to pass on just the clip name, leaving the volume scale at its default. An
  // argument that yields no string plays nothing.
  ops.AddCustom("PlayOneShot", ArgKind::String, [](AudioSource& s, const Arg& a) {
    if (auto name = a.AsString()) s.PlayOneShot(*name);
  });
  ops.Add("SetVolume", &AudioSource::SetVolume);
  ops.Add("SetMute", &AudioSource::SetMute);
  ops.Add("SetPitch", &AudioSource::SetPitch);
}

void AudioSource::Awake() {
  if (Audio* a = Audio::Current("AudioSource")) a->Track(*this);
}

void AudioSource::OnEnable() {
  // Runs on each enable, so switching the object off and on starts the clip again from the
  // beginning.
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

bool AudioSource::CanPlay(const char* what) const {
  if (destroyed() || !isActiveAndEnabled()) {
    Log::Warningf("AudioSource on '{}': {} ignored: the source is switched off", gameObject().name,
                  what);
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (clip.empty()) {
    Log::Warningf("AudioSource on '{}': Play ignored: no clip is set", gameObject().name);
    return;
  }
  Audio* audio = Audio::Current("AudioSource.Play");
  if (!audio) return;
  audio->Track(*this);
  playing_ = true;
  paused_ = false;
  time_ = 0;
  length_ = audio->Clip(clip).length;
  // A new id even for the same clip lets the front end tell a restart from a sound still playing.
  voiceId_ = audio->NextVoiceId();
  audio->Record(clip, gameObject().name, ClampedVolume(), false);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  // Looks the engine up directly instead of through Audio::Current, so stopping when no engine
  // runs logs no error.
  if (Audio* audio = Engine::HasCurrent() ? Engine::Current().Find<Audio>() : nullptr)
    audio->StopOneShotsOf(*this);
}

void AudioSource::Pause() {
  // isPlaying also counts one-shots, so a source with nothing but one-shots in flight can be
  // paused.
  if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (clipName.empty() || std::isnan(volumeScale)) {
    Log::Errorf("AudioSource on '{}': PlayOneShot needs a clip name and a volume; not played",
                gameObject().name);
    return;
  }
  if (Audio* audio = Audio::Current("AudioSource.PlayOneShot")) {
    audio->Track(*this);
    audio->StartOneShot(*this, clipName, volumeScale);
  }
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  if (playing_) return true;
  const Audio* audio = Engine::HasCurrent() ? Engine::Current().Find<Audio>() : nullptr;
  return audio && audio->HasOneShotsOf(*this);
}

float AudioSource::ClampedVolume() const {
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::ClampedPitch() const {
  // A pitch of 0 becomes 0.1, so the clip still moves on and ends.
  return std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 4.0f) : 1.0f;
}

void AudioSource::Advance(float dt) {
  if (!playing_ || paused_) return;
  time_ += dt * ClampedPitch();
  if (time_ < length_) return;
  if (loop && length_ > 0) {
    // Keeps the overshoot: a 2 s loop that reaches 2.3 continues at 0.3, even if one frame spans
    // several rounds.
    time_ = std::fmod(time_, length_);
  } else {
    playing_ = false;
    time_ = 0;
  }
}

}  // namespace engine
