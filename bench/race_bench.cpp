// A race with the largest field (seven opponents) on each of the two levels
// that have one, run headless through the real "SecondMode" scene with the
// autopilot driving the player's car: frames of 1/60 s per second on one core.
#include <benchmark/benchmark.h>

#include "app/harness/game_host.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/modes/derby_race/level_data_race_mode_script.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "kits/vehicle/autopilot.h"

namespace {

void BM_RaceLargestField(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  app::GameHost host;
  host.SetInt("CurrentLevel", level);
  if (!host.Start("SecondMode").ok) {
    state.SkipWithError("no race scene");
    return;
  }
  host.Frames(1);
  game::RaceModeIGM& race = *game::RaceModeIGM::ins;
  auto& pilot = race.Player->AddComponent<vehicle::Autopilot>();
  pilot.SetRoute(race.CurrentLevelData()->racingLine, false);
  // Past the lights, with every car on the move.
  host.Wait(12);
  state.counters["opponents"] = static_cast<double>(race.AICar.size());
  for (auto _ : state) host.Frames(1);
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaceLargestField)->Arg(9)->Arg(10)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
