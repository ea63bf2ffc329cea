// The whole stunt set driven headless by the autopilot, one level after the
// other on one core: wall seconds per minute of game time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "app/harness/game_host.h"
#include "content/stunt/stunt_autopilot.h"
#include "content/stunt/stunt_levels.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/modes/stunt/ingame_manager.h"

namespace {

// Game seconds the level took from its start to its finish line; negative
// when it was not finished.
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
  host.Wait(1.1f);
  // A level's own opening shot is skipped too.
  if (engine::GameObject* shot = host.engine().Scenes().FindAny("AnimStartingLvl");
      shot && shot->activeInHierarchy())
    host.Press("SkipLvlAnimButton");
  host.Wait(2.4f);
  game::IngameManager& gm = *game::IngameManager::gm;
  gm.PlayerEnter_in_Car();
  host.Wait(2.8f);
  gm.Skip_ForCameraAnimation123();
  gm.SkipBtn();
  if (!content::SetStuntAutopilot(true)) return -1;
  while (!gm.GameFinished && engine::Time::time() - start < 300) host.Wait(0.5f);
  if (!gm.GameFinished) {
    const auto at = gm.Player->transform.Position();
    std::fprintf(stderr, "level %d ended at %.1f %.1f %.1f\n", level, at.x, at.y, at.z);
  }
  return gm.GameFinished ? engine::Time::time() - start : -1;
}

void BM_WholeSetDriven(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int family = 0; family < 2; ++family) {
      const bool hurdle = family == 0;
      const int levels = hurdle ? content::kHurdleTracks : content::kMegaRampTracks;
      for (int n = 1; n <= levels; ++n) {
        const float seconds = DriveOne(hurdle, n);
        if (seconds < 0) {
          state.SkipWithError((std::string(hurdle ? "hurdle" : "megaramp") + std::to_string(n) +
                               " was not finished")
                                  .c_str());
          return;
        }
        gameSeconds += seconds;
      }
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["wall_s_per_game_min"] = wallSeconds / (gameSeconds / 60);
  state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_WholeSetDriven)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
