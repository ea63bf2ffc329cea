#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/subsystem.h"

namespace engine {

class AudioSource;

// One sound that should be heard now (or resumes when unpaused).
struct Voice {
  uint64_t id = 0;  // new for every start, so the front end knows a restart
  std::string clip;
  std::string object;  // the source's object, empty for a detached one-shot
  // Effective: source volume x its bus x the listener x distance; 0 paused or muted.
  float volume = 0;
  float pitch = 1;  // playback speed
  float pan = 0;    // -1 left .. 1 right, for sounds placed in the world
  AudioBus bus = AudioBus::Sound;
  float time = 0;  // seconds into the clip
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
  // The player's Sound and Music volumes, 0..1; a value that is not a number is refused.
  float busVolume(AudioBus bus) const;
  void SetBusVolume(AudioBus bus, float volume);

  std::vector<Voice> ActiveVoices() const;
  // Voices of one clip, for quick checks.
  std::vector<Voice> VoicesOf(std::string_view clip) const;
  // The latest kRecentPlaysKept starts, oldest first.
  const std::deque<PlayRecord>& RecentPlays() const { return recent_; }
  void ClearRecentPlays() { recent_.clear(); }

  // A one-shot that belongs to no source (a sound left where something happened).
  void PlayDetached(const std::string& clip, float volume = 1.0f);
  // The same, heard from where it happened.
  void PlayDetachedAt(const std::string& clip, const Vector3& position, float volume = 1.0f);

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
    bool placed = false;
    Vector3 position{0, 0, 0};
  };
  // Distance gain and pan of a sound at `position`, as the main camera hears it.
  struct Placement {
    float gain = 1;
    float pan = 0;
  };
  struct Ear {
    bool present = false;
    Vector3 position{0, 0, 0};
    Vector3 right{1, 0, 0};
  };
  static Ear FindEar();
  static Placement Place(const Ear& ear, const Vector3& position, float minDistance,
                         float maxDistance);
  float Heard(float volume, bool muted, bool paused, AudioBus bus) const;
  Voice VoiceOf(const OneShot& shot, const Ear& ear) const;
  void AdvanceOneShots(float dt);

  std::map<std::string, float, std::less<>> clips_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<OneShot> oneShots_;
  std::deque<PlayRecord> recent_;
  float listenerVolume_ = 1.0f;
  float busVolume_[kAudioBusCount] = {1.0f, 1.0f};
  bool paused_ = false;
  uint64_t lastVoiceId_ = 0;
};

}  // namespace engine
