// What records and ghosts cost: recording the controls of a physics step
// (a frame holds one or two), and loading a two-minute ghost from its file.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>

#include "engine/core/engine.h"
#include "game/shell/ghost_file.h"
#include "kits/vehicle/controls_recorder.h"

namespace {

vehicle::VehicleControls Driven(int step) {
  const float t = static_cast<float>(step) * vehicle::ControlsTrack::kStep;
  return {step % 40 < 30 ? 1.0f : 0.6f, 0, std::cos(t * 0.7f), 0, t > 30 && t < 40 ? 1.0f : 0};
}

// A two-minute run, recorded the way a drive records it.
game::GhostRun TwoMinuteRun(engine::Engine&, engine::Scene& scene) {
  auto& recorder = scene.CreateObject("car").AddComponent<vehicle::ControlsRecorder>();
  for (int i = 0; i < 6000; ++i) {
    recorder.transform().localPosition = {i * 0.4f, 0, std::sin(i * 0.01f) * 30};
    recorder.Record(Driven(i));
  }
  return {recorder.Snapshot(), 120, 2};
}

// One physics step's recording, the pose sample every fifth step included,
// on a track that grows to ten minutes.
void BM_RecordOneStep(benchmark::State& state) {
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Bench");
  auto& recorder = scene.CreateObject("car").AddComponent<vehicle::ControlsRecorder>();
  int step = 0;
  for (auto _ : state) {
    if (recorder.full()) {
      state.PauseTiming();
      recorder.Clear();
      state.ResumeTiming();
    }
    recorder.Record(Driven(step++));
  }
  state.counters["steps_a_frame_at_60fps"] = 1.2;
}
BENCHMARK(BM_RecordOneStep);

void BM_LoadTwoMinuteGhost(benchmark::State& state) {
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Bench");
  const auto file = std::filesystem::temp_directory_path() /
                    ("bench_ghost_" + std::to_string(::getpid()) + ".ghost");
  {
    const std::string bytes = game::EncodeGhost(TwoMinuteRun(engine, scene));
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  for (auto _ : state) {
    auto run = game::LoadGhostFile(file);
    if (!run) state.SkipWithError("the ghost did not load");
    benchmark::DoNotOptimize(run);
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}
BENCHMARK(BM_LoadTwoMinuteGhost)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
