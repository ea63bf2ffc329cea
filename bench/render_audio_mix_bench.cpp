// The sound's cost a frame with 16 cars' engines: each car two engine layers
// at their own pitch, placed around the camera. Goal: at most 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "render/audio/audio_output.h"
#include "render/audio/mixer.h"
#include "render/audio/sound_synth.h"
#include "render/frontend/frontend.h"

namespace {

constexpr int kCars = 16;
constexpr int kFrame = 735;  // 1/60 s at 44.1 kHz

std::shared_ptr<const render::PcmClip> Clip(const char* name) {
  auto clip = std::make_shared<render::PcmClip>();
  clip->name = name;
  clip->samples = render::Synthesize(render::SoundKindFor(name, true), name);
  return clip;
}

// The mixer alone, as the sound device's thread runs it.
void BM_MixSixteenEngines(benchmark::State& state) {
  const auto load = Clip("engine_load"), coast = Clip("engine_coast");
  render::Mixer mixer;
  std::vector<render::Mixer::Voice> voices;
  for (int i = 0; i < kCars; ++i) {
    const float pitch = 0.6f + 0.2f * static_cast<float>(i);
    const float pan = static_cast<float>(i % 5) * 0.4f - 0.8f;
    voices.push_back({static_cast<uint64_t>(2 * i + 1), load, 0.3f, pan, pitch, true, false, 0});
    voices.push_back({static_cast<uint64_t>(2 * i + 2), coast, 0.2f, pan, pitch, true, false, 0});
  }
  mixer.Set(voices);
  std::vector<int16_t> out(kFrame * 2);
  int frame = 0;
  for (auto _ : state) {
    // The revs change every frame, as they do while racing.
    for (auto& v : voices) v.pitch = 0.6f + 0.05f * static_cast<float>((frame + v.id) % 60);
    mixer.Set(voices);
    mixer.Mix(out.data(), kFrame);
    benchmark::DoNotOptimize(out.data());
    ++frame;
  }
}
BENCHMARK(BM_MixSixteenEngines)->Unit(benchmark::kMicrosecond);

// A whole frame of sound: the engine places every voice, the output hands
// them to the mixer, and a frame's worth is mixed.
void BM_FrameOfSoundWithSixteenCars(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Engine engine;
  render::AudioOutput out(render::Frontend::AssetsDir() / "sounds");
  if (!out.Open(render::AudioOutput::Target::Buffer)) {
    state.SkipWithError("no audio driver");
    return;
  }
  engine::Audio& audio = engine.Get<engine::Audio>();
  out.RegisterClips(audio);
  engine::Scene& scene = engine.Scenes().CreateScene("Cars");
  engine.BeginBuild();
  scene.CreateObject("Camera").AddComponent<engine::Camera>();
  std::vector<engine::AudioSource*> engines;
  for (int i = 0; i < kCars; ++i) {
    engine::GameObject& car = scene.CreateObject("Car");
    car.transform.localPosition = {static_cast<float>(i % 4) * 12 - 18, 0,
                                   static_cast<float>(i / 4) * 15 + 5};
    for (const char* clip : {"engine_load", "engine_coast"}) {
      auto& s = car.AddChild("EngineSound").AddComponent<engine::AudioSource>();
      s.clip = clip;
      s.loop = true;
      s.spatial = true;
      s.volume = 0.5f;
      engines.push_back(&s);
    }
  }
  engine.EndBuild();
  engine.Step();
  std::vector<int16_t> mix(kFrame * 2);
  int frame = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < engines.size(); ++i)
      engines[i]->pitch = 0.6f + 0.05f * static_cast<float>((frame + static_cast<int>(i)) % 60);
    out.Sync(audio);
    out.Render(mix.data(), kFrame);
    benchmark::DoNotOptimize(mix.data());
    ++frame;
  }
}
BENCHMARK(BM_FrameOfSoundWithSixteenCars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
