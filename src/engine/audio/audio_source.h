#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class Audio;

// Plays a clip by name. A non-looping clip stops by itself once its length
// has passed. Switching the source or its object off stops it; switching it
// on plays it again when playOnAwake is set.
class AudioSource : public Component {
  TR_COMPONENT(AudioSource, Component)
 public:
  std::string clip;
  float volume = 1.0f;  // 0..1; read clamped
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  AudioBus bus = AudioBus::Sound;
  // Playback speed: 2 is an octave up and twice as fast. Clamped to 0.1..4.
  float pitch = 1.0f;
  // Placed in the world: heard from the main camera, full up to minDistance,
  // falling with distance, silent from maxDistance on, and panned to its side.
  bool spatial = false;
  float minDistance = 6.0f;
  float maxDistance = 120.0f;

  // Starts the clip from the beginning.
  void Play();
  void Stop();  // also ends the source's one-shots
  void Pause();
  void UnPause();
  // Plays a clip once on top of whatever plays, at volume x volumeScale.
  void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
  void SetVolume(float v) { volume = v; }
  void SetMute(bool m) { mute = m; }
  void SetPitch(float p) { pitch = p; }

  // True while the clip or one of its one-shots plays, also while paused by the listener.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  float time() const { return time_; }
  uint64_t voiceId() const { return voiceId_; }
  float ClampedVolume() const;
  float ClampedPitch() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;
  bool CanPlay(const char* what) const;
  void Advance(float dt);

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  float length_ = 0;
  uint64_t voiceId_ = 0;
};

}  // namespace engine
