/*
 * Opens the sound device, turns clip names into PCM samples and passes the engine's active voices
 * to the mixer. Sync runs on the game's side: it looks each voice's clip up through ClipFor, which
 * caches what Load finds or synthesises, and gives the whole list to Mixer::Set. On the other side
 * SDL_mixer calls Feed, which pulls mixed frames from the same mixer. Open has to succeed first;
 * until then clips are not loaded, Sync does nothing and Render writes silence.
 */
#include "render/audio/audio_output.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "render/audio/sound_synth.h"

namespace render {

namespace {

// A sound card or a sound server to play through. Without one, ALSA would
// fill the terminal with complaints before giving up.
bool SoundDevicePresent() {
  // The error_code overload of exists reports a failed lookup as false instead of throwing.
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

// The clips every scene uses, measured up front so the engine knows their lengths.
const char* const kBuiltIn[] = {"click", "coin", "crash", "nitro", "win", "engine", "music"};

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

}  // namespace

AudioOutput::AudioOutput(std::filesystem::path soundsDir) : soundsDir_(std::move(soundsDir)) {}

// Undoes only the steps Open completed, in reverse order. The hook goes first because the callback
// holds a pointer to this object.
AudioOutput::~AudioOutput() {
  if (hooked_) Mix_HookMusic(nullptr, nullptr);
  if (open_) Mix_CloseAudio();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open(Target target) {
  // The log says why; the player reads one short line.
  auto off = [&](const std::string& reason) {
    engine::Log::Warning("Sound is off: " + reason);
    silenceReason_ = "Sound is off: no sound device was found";
    return false;
  };
  // A driver named in the environment skips the probe, so SDL's dummy driver opens on a machine
  // with no card.
  if (!std::getenv("SDL_AUDIODRIVER") && !SoundDevicePresent())
    return off("this machine has no sound device");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return off(std::string("no audio (") + SDL_GetError() + ")");
  subsystem_ = true;
  // The exact format asked for, so every clip SDL_mixer loads is ready to mix.
  if (Mix_OpenAudioDevice(Mixer::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
    return off(std::string("no sound device (") + Mix_GetError() + ")");
  open_ = true;
  // With a Buffer target the hook stays off, so Render alone advances the voices.
  if (target == Target::Device) {
    Mix_HookMusic(&AudioOutput::Feed, this);
    hooked_ = true;
  }
  return true;
}

void AudioOutput::Feed(void* self, Uint8* stream, int bytes) {
  auto* out = static_cast<AudioOutput*>(self);
  // A stereo frame takes 4 bytes, so a 4096-byte request is 1024 frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(int16_t));
  out->mixer_.Mix(reinterpret_cast<int16_t*>(stream), frames);
}

void AudioOutput::Render(int16_t* out, int frames, const std::string& solo) {
  if (!out || frames <= 0) return;
  // While hooked, the device callback moves the voices on; mixing here too would take frames out
  // of what the player hears.
  if (!open_ || hooked_) {
    std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
    return;
  }
  mixer_.Mix(out, frames, solo);
}

bool AudioOutput::FromFile(std::string_view clip) const {
  auto it = fromFile_.find(clip);
  return it != fromFile_.end() && it->second;
}

std::shared_ptr<const PcmClip> AudioOutput::Load(const std::string& clip, bool loop) {
  std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
  bool file = false;
  // An .ogg wins over a .wav of the same name. The first file that exists ends the search even if
  // it fails to load, and the synthesiser then takes over.
  for (const char* ext : {".ogg", ".wav"}) {
    const std::filesystem::path path = soundsDir_ / (clip + ext);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    chunk.reset(Mix_LoadWAV(path.string().c_str()));
    if (!chunk) {
      engine::Log::Errorf("Sound {} does not load: {}; a made sound plays instead", path.string(),
                          Mix_GetError());
    }
    file = chunk != nullptr;
    break;
  }
  if (!chunk) {
    // SDL reads straight from this vector without copying it, so it must live until the load
    // returns. The final 1 makes SDL_mixer free the stream.
    const std::vector<uint8_t> wav = WavImage(Synthesize(SoundKindFor(clip, loop), clip));
    chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
  }
  // Four bytes are one stereo frame; anything shorter counts as a failed clip.
  if (!chunk || chunk->alen < 4) return nullptr;
  auto pcm = std::make_shared<PcmClip>();
  pcm->name = clip;
  pcm->samples.resize(chunk->alen / sizeof(int16_t));
  // The samples are copied out because the chunk is freed on return.
  std::memcpy(pcm->samples.data(), chunk->abuf, pcm->samples.size() * sizeof(int16_t));
  fromFile_[clip] = file;
  return pcm;
}

std::shared_ptr<const PcmClip> AudioOutput::ClipFor(engine::Audio& audio, const std::string& clip,
                                                    bool loop) {
  if (!open_) return nullptr;
  if (auto it = clips_.find(clip); it != clips_.end()) return it->second;
  std::shared_ptr<const PcmClip> pcm = Load(clip, loop);
  // The length is in seconds: 22050 frames at 44100 Hz register as 0.5. A clip the engine already
  // has keeps its registered length.
  if (pcm && !audio.HasClip(clip))
    audio.RegisterClip(clip, static_cast<float>(pcm->frames()) / Mixer::kRate);
  clips_.emplace(clip, pcm);  // a clip that failed stays failed, not retried every frame
  return pcm;
}

void AudioOutput::RegisterClips(engine::Audio& audio) {
  if (!open_) return;
  for (const char* name : kBuiltIn) ClipFor(audio, name, false);
  // With the error code, a missing folder yields an empty loop rather than an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(soundsDir_, ec)) {
    const auto ext = entry.path().extension();
    if (ext == ".wav" || ext == ".ogg") ClipFor(audio, entry.path().stem().string(), false);
  }
}

void AudioOutput::Sync(engine::Audio& audio) {
  if (!open_) return;
  std::vector<Mixer::Voice> voices;
  for (const engine::Voice& v : audio.ActiveVoices()) {
    std::shared_ptr<const PcmClip> clip = ClipFor(audio, v.clip, v.loop);
    if (!clip) continue;
    voices.push_back({v.id, std::move(clip), v.volume, v.pan, v.pitch, v.loop, v.paused, v.time});
  }
  // An empty list is passed on as well, since that is how the last voices learn to fade out.
  mixer_.Set(voices);
}

}  // namespace render
