/*
 * Mirrors the engine's active voices onto SDL_mixer channels. Open starts the device,
 * RegisterClips loads sounds and reports their lengths, and Sync then starts, adjusts and stops
 * channels to match the voices. Two tables tie them together: playing_ maps a voice to its
 * channel, and channelOwner_ maps a channel to the last voice started on it. If Open fails or is
 * not called, the other calls do nothing.
 */
#include "render/audio/audio_output.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "render/audio/sound_synth.h"

namespace render {

namespace {
constexpr int kChannels = 32;

// A sound card or a sound server to play through. Without one, ALSA would
// fill the terminal with complaints before giving up.
bool SoundDevicePresent() {
  // The error_code overloads report an unreadable path as absent instead of throwing.
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
    const std::filesystem::path dir(run);
    if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
        std::filesystem::exists(dir / "pipewire-0", ec))
      return true;
  }
  return false;
}
const char* const kBuiltIn[] = {"click", "coin", "crash", "nitro", "win", "engine", "music"};
}  // namespace

AudioOutput::AudioOutput(std::filesystem::path soundsDir) : soundsDir_(std::move(soundsDir)) {}

// Channels stop before the chunks they read are freed, and the chunks go before the mixer that
// loaded them closes.
AudioOutput::~AudioOutput() {
  if (open_) {
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  chunks_.clear();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Warnings, so the player who wonders about the silence is told, once.
bool AudioOutput::Open() {
  // Naming a driver in SDL_AUDIODRIVER skips the check, so a dummy driver works on a machine
  // without a sound card.
  if (!std::getenv("SDL_AUDIODRIVER") && !SoundDevicePresent()) {
    engine::Log::Warning("Sound is off: this machine has no sound device");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warningf("Sound is off: no audio ({})", SDL_GetError());
    return false;
  }
  // Set before the device opens, so the destructor shuts the subsystem down even if the next step
  // fails.
  subsystem_ = true;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Log::Warningf("Sound is off: no sound device ({})", Mix_GetError());
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  channelOwner_.assign(kChannels, 0);
  return true;
}

// Divides the chunk's bytes by the bytes per second of the opened device, since SDL_mixer converts
// sounds to that format on loading. At 44100 Hz in 16-bit stereo a frame is 4 bytes, so 176400
// bytes last one second.
float AudioOutput::LengthOf(const Mix_Chunk& chunk) {
  int frequency = 44100, channels = 2;
  uint16_t format = AUDIO_S16SYS;
  Mix_QuerySpec(&frequency, &format, &channels);
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return static_cast<float>(chunk.alen) /
         static_cast<float>(frequency * std::max(bytesPerFrame, 1));
}

Mix_Chunk* AudioOutput::ChunkFor(engine::Audio& audio, const std::string& clip, bool loop) {
  if (!open_) return nullptr;
  // The name alone is the key, so the loop flag of the first request decides which sound is made
  // for a clip without a file.
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
  Mix_Chunk* chunk = nullptr;
  for (const char* ext : {".wav", ".ogg"}) {
    const std::filesystem::path file = soundsDir_ / (clip + ext);
    if (std::filesystem::exists(file)) {
      chunk = Mix_LoadWAV(file.string().c_str());
      if (!chunk) engine::Log::Errorf("Sound {} does not load: {}", file.string(), Mix_GetError());
      // The first file found settles it: a .wav that fails to load leads to a made sound, not to
      // the .ogg.
      break;
    }
  }
  if (!chunk) {
    const std::vector<uint8_t> wav = WavImage(Synthesize(SoundKindFor(clip, loop), clip));
    // The mixer decodes into a buffer of its own, so wav may go out of scope; the final 1 makes it
    // free the SDL_RWops.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  }
  if (!chunk) return nullptr;
  if (!audio.HasClip(clip)) audio.RegisterClip(clip, LengthOf(*chunk));
  return chunks_.emplace(clip, chunk).first->second.get();
}

void AudioOutput::RegisterClips(engine::Audio& audio) {
  if (!open_) return;
  for (const char* name : kBuiltIn) ChunkFor(audio, name, false);
  std::error_code ec;
  // With the error code, a missing folder gives an empty range.
  for (const auto& entry : std::filesystem::directory_iterator(soundsDir_, ec)) {
    const auto ext = entry.path().extension();
    if (ext == ".wav" || ext == ".ogg") ChunkFor(audio, entry.path().stem().string(), false);
  }
}

void AudioOutput::Sync(engine::Audio& audio) {
  if (!open_) return;
  std::unordered_set<uint64_t> heard;
  for (const engine::Voice& v : audio.ActiveVoices()) {
    heard.insert(v.id);
    auto it = playing_.find(v.id);
    if (it == playing_.end()) {
      // A voice that is paused before it was ever heard takes no channel until it resumes.
      if (v.paused) continue;
      Mix_Chunk* chunk = ChunkFor(audio, v.clip, v.loop);
      if (!chunk) continue;
      const int channel = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
      // With all channels busy the result is -1. The voice is not recorded, so the next Sync tries
      // again.
      if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) continue;
      channelOwner_[static_cast<size_t>(channel)] = v.id;
      it = playing_.emplace(v.id, Channel{channel, v.loop}).first;
    }
    const int channel = it->second.index;
    if (channelOwner_[static_cast<size_t>(channel)] != v.id) continue;  // ended, channel reused
    // Volume 0.5 becomes 64 of the mixer's 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (v.paused && !Mix_Paused(channel)) Mix_Pause(channel);
    if (!v.paused && Mix_Paused(channel)) Mix_Resume(channel);
  }
  for (auto it = playing_.begin(); it != playing_.end();) {
    if (heard.count(it->first)) {
      ++it;
      continue;
    }
    const size_t channel = static_cast<size_t>(it->second.index);
    // If a newer voice has taken the channel over, halting it would cut that voice off.
    if (channelOwner_[channel] == it->first) {
      Mix_HaltChannel(it->second.index);
      channelOwner_[channel] = 0;
    }
    it = playing_.erase(it);
  }
}

size_t AudioOutput::PlayingChannels() const {
  return open_ ? static_cast<size_t>(Mix_Playing(-1)) : 0;
}

}  // namespace render
