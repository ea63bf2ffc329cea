#pragma once

#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "render/audio/mixer.h"

namespace engine {
class Audio;
}

namespace render {

// Plays what the engine's audio says should be heard. SDL_mixer opens the
// device and loads the clips (assets/sounds/NAME.wav or .ogg, else a sound
// made here); our own mixer, hooked into SDL_mixer's stream, plays every
// voice at its pitch, volume and pan. Without a sound device it stays silent.
class AudioOutput {
 public:
  // Where the mix goes: the sound device, or only into Render's buffers
  // (tests and measurements; the device is opened but not fed).
  enum class Target { Device, Buffer };

  explicit AudioOutput(std::filesystem::path soundsDir);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // False (with one warning) when there is no sound device.
  bool Open(Target target = Target::Device);
  bool Silent() const { return !open_; }
  // Tells the engine how long the shipped and built-in clips last.
  void RegisterClips(engine::Audio& audio);
  // Once a frame, after the engine's step.
  void Sync(engine::Audio& audio);
  size_t PlayingChannels() const { return open_ ? mixer_.Playing() : 0; }

  // The next `frames` stereo frames of the mix, for a Buffer target; `solo`
  // keeps only the voices of one clip.
  void Render(int16_t* out, int frames, const std::string& solo = {});
  // True when the clip comes from a file of the sounds folder.
  bool FromFile(std::string_view clip) const;
  // The message a player without sound should see, empty when sound works.
  const std::string& silenceReason() const { return silenceReason_; }

 private:
  std::shared_ptr<const PcmClip> ClipFor(engine::Audio& audio, const std::string& clip, bool loop);
  std::shared_ptr<const PcmClip> Load(const std::string& clip, bool loop);
  static void Feed(void* self, Uint8* stream, int bytes);

  std::filesystem::path soundsDir_;
  bool open_ = false;
  bool subsystem_ = false;
  bool hooked_ = false;
  std::string silenceReason_;
  Mixer mixer_;
  std::map<std::string, std::shared_ptr<const PcmClip>, std::less<>> clips_;
  std::map<std::string, bool, std::less<>> fromFile_;
};

}  // namespace render
