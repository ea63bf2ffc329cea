// The open-world races headless: a frame of 1/60 s of a race with the
// autopilot on the player's car against the most opponents a level fields,
// by night and by day, and the cost of building a race scene.
#include <benchmark/benchmark.h>

#include "app/harness/game_host.h"
#include "content/open_world_race/race_parts.h"
#include "game/modes/open_world/race_game_manager_in_open_world.h"
#include "game/modes/open_world/race_level_data_open_world.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/waypoints_container.h"

namespace {

constexpr int kBusiestLevel = 4;  // three opponents in both series

// Loads the race, lets the start sequence run and hands the car to the autopilot.
void StartRace(app::GameHost& host, const char* scene, const char* key) {
  host.SetInt(key, kBusiestLevel);
  host.Start(scene);
  host.Wait(5.2f);
  auto* gm = host.engine().FindObjectOfType<game::RaceGameManager_In_OpenWorld>();
  engine::GameObject* line =
      gm->raceleveldata_script->gameObject().FindChild(content::open_world_race::kPlayerLine);
  auto& pilot = gm->Player->AddComponent<vehicle::Autopilot>();
  pilot.SetRoute(*line->GetComponent<vehicle::WaypointsContainer>());
  pilot.useNitro = false;
}

bool Finished(app::GameHost& host) {
  auto* gm = host.engine().FindObjectOfType<game::RaceGameManager_In_OpenWorld>();
  return !gm || !gm->Player || !gm->PlayerCar()->canControl;
}

void RaceFrames(benchmark::State& state, const char* scene, const char* key) {
  app::GameHost host;
  StartRace(host, scene, key);
  int races = 0;
  for (auto _ : state) {
    host.Frames(1);
    if (Finished(host)) {
      state.PauseTiming();
      ++races;
      StartRace(host, scene, key);
      state.ResumeTiming();
    }
  }
  state.counters["races_finished"] = races;
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_NightRaceFrame(benchmark::State& state) {
  RaceFrames(state, "NightRaceTrack", "RaceLevelNu");
}
BENCHMARK(BM_NightRaceFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BM_DayRaceFrame(benchmark::State& state) {
  RaceFrames(state, "Day TimeGreenLand", "RaceLevelNu2");
}
BENCHMARK(BM_DayRaceFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

// Loading a race scene: every course of the series is built, one is shown.
void BM_LoadNightRaceScene(benchmark::State& state) {
  app::GameHost host;
  for (auto _ : state) {
    host.Start("NightRaceTrack");
    host.Frames(1);
  }
}
BENCHMARK(BM_LoadNightRaceScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
