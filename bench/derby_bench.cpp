// The derby's busiest level headless, as fast as it goes: frames of 1/60 s
// with the 0.02 s physics step, through the real "DerbyMode" scene.
//   AllRamming: the last level's eight opponents all hunting the player's
//   car, which takes their hits (its health topped up so the level never ends).
// Counters: fps (simulated frames per second of run time), hits (counted hits
// on the player's car during the run, to show they were ramming).
#include <benchmark/benchmark.h>

#include "app/harness/game_host.h"
#include "content/derby/derby_levels.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/modes/derby_race/player_derby_script.h"
#include "kits/vehicle/ai_driver.h"

namespace {

constexpr int kLastLevel = content::derby::kDerbyLevelCount - 1;
constexpr float kCountdownOver = 8.2f;  // intro and countdown

// Every opponent back on the hunt; a first touch sends a hunter to its route.
void SetAllHunting(game::DerbyModeIGM& igm) {
  for (const auto& car : igm.AICar)
    if (car)
      if (auto* driver = car->GetComponent<vehicle::AIDriver>()) {
        driver->target = igm.Player;
        driver->navigationMode = vehicle::NavigationMode::ChaseTarget;
      }
}

void AllRamming(benchmark::State& state) {
  game::DerbyModeIGM::FirstTimelevelPlayedDerby = false;
  app::GameHost host;
  host.SetInt("CurrentLevel", kLastLevel);
  if (!host.Start("DerbyMode").ok) {
    state.SkipWithError("no DerbyMode scene");
    return;
  }
  host.Wait(kCountdownOver);
  game::DerbyModeIGM& igm = *game::DerbyModeIGM::ins;
  auto* player = igm.Player->GetComponent<game::PlayerDerbyScript>();
  int hits = 0;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 30 == 0) {
      SetAllHunting(igm);
      hits += 100 - player->Health;
      player->Health = 100;
    }
    host.Frames(1);
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hits"] = hits / game::PlayerDerbyScript::kHitDamage;
  state.counters["opponents"] = static_cast<double>(igm.AICar.size());
}

}  // namespace

BENCHMARK(AllRamming)->Iterations(6000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
