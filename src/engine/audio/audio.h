#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/subsystem.h"

namespace engine {

class AudioSource;

// One sound that should be heard now (or resumes when unpaused).
struct Voice {
  uint64_t id = 0;  // new for every start, so the front end knows a restart
  std::string clip;
  std::string object;  // the source's object, empty for a detached one-shot
  float volume = 0;    // effective: source volume x listener volume; 0 paused or muted
  float time = 0;      // seconds into the clip
  float length = 0;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;  // the source or the listener is paused
};

// A start of a sound, as it happened.
struct PlayRecord {
  std::string clip;
  std::string object;
  float volume = 0;  // the source's volume times the one-shot scale, before the listener
  bool oneShot = false;
  uint64_t frame = 0;
  double realTime = 0;
};

// What should be heard: the clips and their lengths, the live sources, the
// one-shots in flight and the listener's volume and pause. The front end plays
// ActiveVoices(); tests read it. Sounds run in real time, unaffected by the
// time scale, and stand still while the listener is paused.
class Audio : public Subsystem {
 public:
  static constexpr float kDefaultClipLength = 1.0f;
  static constexpr size_t kRecentPlaysKept = 256;

  // The running engine's audio; null, with a logged error, when none runs.
  static Audio* Current(std::string_view caller);

  // Clips: an unregistered name lasts kDefaultClipLength.
  void RegisterClip(std::string name, float seconds);
  AudioClip Clip(std::string_view name) const;
  bool HasClip(std::string_view name) const;
  const std::map<std::string, float, std::less<>>& Clips() const { return clips_; }

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  std::vector<Voice> ActiveVoices() const;
  // Voices of one clip, for quick checks.
  std::vector<Voice> VoicesOf(std::string_view clip) const;
  // The latest kRecentPlaysKept starts, oldest first.
  const std::deque<PlayRecord>& RecentPlays() const { return recent_; }
  void ClearRecentPlays() { recent_.clear(); }

  // A one-shot that belongs to no source (a sound left where something happened).
  void PlayDetached(const std::string& clip, float volume = 1.0f);

  // Called by AudioSource.
  void Track(AudioSource& source);
  uint64_t NextVoiceId() { return ++lastVoiceId_; }
  void Record(const std::string& clip, const std::string& object, float volume, bool oneShot);
  void StartOneShot(AudioSource& owner, const std::string& clip, float volumeScale);
  void StopOneShotsOf(const AudioSource& owner);
  bool HasOneShotsOf(const AudioSource& owner) const;

  void OnBeginFrame() override;

 private:
  struct OneShot {
    uint64_t id;
    Ref<AudioSource> owner;
    bool detached;
    std::string clip;
    std::string object;
    float scale;
    float time = 0;
    float length;
  };
  float Heard(float volume, bool muted, bool paused) const;
  Voice VoiceOf(const OneShot& shot) const;
  void AdvanceOneShots(float dt);

  std::map<std::string, float, std::less<>> clips_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<OneShot> oneShots_;
  std::deque<PlayRecord> recent_;
  float listenerVolume_ = 1.0f;
  bool paused_ = false;
  uint64_t lastVoiceId_ = 0;
};

}  // namespace engine
