// The whole stunt set driven headless by the autopilot, one level after the
// other on one core: wall seconds per minute of game time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/harness/game_host.h"
#include "content/stunt/stunt_autopilot.h"
#include "content/stunt/stunt_levels.h"
#include "engine/core/time.h"
#include "game/modes/stunt/ingame_manager.h"

namespace {

// Game seconds the level took from its start to its finish line.
float DriveOne(bool hurdle, int level) {
  app::GameHost host;
  host.SetInt("FirstTime_GamePlay", 1);
  host.SetInt("tutoshow", 1);
  host.SetInt("CurrentLevel", level);
  game::IngameManager::StuntMode_New_Bool = hurdle;
  host.Start("Game");
  const float start = engine::Time::time();
  host.Wait(0.5f);
  host.Press("HulkSkipButton0");
  host.Wait(3.5f);
  game::IngameManager& gm = *game::IngameManager::gm;
  gm.PlayerEnter_in_Car();
  host.Wait(2.8f);
  gm.Skip_ForCameraAnimation123();
  gm.SkipBtn();
  content::SetStuntAutopilot(true);
  while (!gm.GameFinished && engine::Time::time() - start < 300) host.Wait(0.5f);
  return engine::Time::time() - start;
}

void BM_WholeSetDriven(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int n = 1; n <= content::kHurdleTracks; ++n) gameSeconds += DriveOne(true, n);
    for (int n = 1; n <= content::kMegaRampTracks; ++n) gameSeconds += DriveOne(false, n);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["wall_s_per_game_min"] = wallSeconds / (gameSeconds / 60);
  state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_WholeSetDriven)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
