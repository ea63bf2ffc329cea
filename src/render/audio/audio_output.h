#pragma once

#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Audio;
}

namespace render {

// Plays what the engine's audio says should be heard, through SDL_mixer:
// every voice on a channel of its own at its effective volume, paused with
// the listener, stopped when it ends. Clips are assets/sounds/NAME.wav or
// .ogg, else sounds made here. Without a sound device it stays silent.
class AudioOutput {
 public:
  explicit AudioOutput(std::filesystem::path soundsDir);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // False (with an info line, not an error) when there is no sound device.
  bool Open();
  bool Silent() const { return !open_; }
  // Tells the engine how long the shipped and built-in clips last.
  void RegisterClips(engine::Audio& audio);
  // Once a frame, after the engine's step.
  void Sync(engine::Audio& audio);
  size_t PlayingChannels() const;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct Channel {
    int index;
    bool loop;
  };
  Mix_Chunk* ChunkFor(engine::Audio& audio, const std::string& clip, bool loop);
  static float LengthOf(const Mix_Chunk& chunk);

  std::filesystem::path soundsDir_;
  bool open_ = false;
  bool subsystem_ = false;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> chunks_;
  std::unordered_map<uint64_t, Channel> playing_;
  std::vector<uint64_t> channelOwner_;
};

}  // namespace render
