#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace render {

// Sound data as the mixer plays it: 16-bit stereo at Mixer::kRate.
struct PcmClip {
  std::string name;
  std::vector<int16_t> samples;  // interleaved left, right
  size_t frames() const { return samples.size() / 2; }
};

// Adds the voices the game wants heard into one stereo stream: each at its
// own speed (pitch), gain and pan. Gains glide over a buffer, so volume and
// pan changes never click, and a voice that stops fades out over one buffer.
// Set runs on the game's thread, Mix on the sound device's.
class Mixer {
 public:
  static constexpr int kRate = 44100;

  struct Voice {
    uint64_t id = 0;
    std::shared_ptr<const PcmClip> clip;
    float gain = 0;
    float pan = 0;  // -1 left .. 1 right
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    float startSeconds = 0;  // where a new voice starts in its clip
  };

  // What should sound now; voices not listed fade out and end.
  void Set(std::span<const Voice> voices);
  // Writes the next `frames` stereo frames into `out` (2 x frames samples).
  // With `solo` set, only voices of that clip are heard (for measurements).
  void Mix(int16_t* out, int frames, const std::string& solo = {});
  // Voices still sounding (not fading out, not paused).
  size_t Playing() const;

 private:
  struct Sounding {
    uint64_t id;
    std::shared_ptr<const PcmClip> clip;
    double position;  // frames into the clip
    float left, right;
    float targetLeft, targetRight;
    float pitch;
    bool loop;
    bool paused;
    bool ending;
  };
  static void Targets(const Voice& v, float& left, float& right);
  // Adds one voice into the accumulator; false when it has run out.
  bool MixVoice(Sounding& p, float* acc, int frames, bool audible);

  mutable std::mutex mutex_;
  std::vector<Sounding> playing_;
  std::vector<float> acc_;
};

}  // namespace render
