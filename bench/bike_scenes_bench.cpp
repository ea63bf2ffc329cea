// The bike and free-drive scenes, run headless as the game runs them: the
// real scene from the build list, frames of 1/60 s, the rider or driver
// holding the throttle. Counter: fps, simulated frames per second of run
// time on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "app/harness/game_host.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "kits/bike/bike_autopilot.h"
#include "kits/bike/bike_controller.h"
#include "kits/bike/bike_user_input.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Holds the throttle of whatever the player rides.
void HoldThrottle(app::GameHost& game) {
  engine::Engine& e = game.engine();
  if (auto* bike = e.FindObjectOfType<bike::BikeController>()) {
    if (auto* input = bike->GetComponent<bike::BikeUserInput>()) input->SetEnabled(false);
    bike->controls.throttle = 0.8f;
    bike->controls.steer = 0.15f;
  }
  if (auto* buttons = vehicle::VehicleButtons::Current()) buttons->gas.SetValue(1);
}

void RunScene(benchmark::State& state, const std::string& scene, int level) {
  app::GameHost game;
  game.SetInt("CurrentLevel", level);
  if (!game.Start(scene).ok) {
    state.SkipWithError("scene did not start");
    return;
  }
  game.Frames(2);
  game.Call("BikeModeManager.SkipBtn");
  HoldThrottle(game);
  game.Frames(60);
  for (auto _ : state) game.engine().Step(kFrame);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // What the run was: the game clock and the rider's speed at the end.
  state.counters["time_scale"] = engine::Time::timeScale();
  if (auto* bike = game.engine().FindObjectOfType<bike::BikeController>())
    state.counters["bike_kmh"] = bike->speed();
}

void BM_CarFreeMode(benchmark::State& s) {
  RunScene(s, "CarFreeMode", 0);
}
void BM_BikeMode_Level5(benchmark::State& s) {
  RunScene(s, "BikeMode", 5);
}
void BM_BikeMode_Level10(benchmark::State& s) {
  RunScene(s, "BikeMode", 10);
}
void BM_BikeFreeMode(benchmark::State& s) {
  RunScene(s, "BikeFreeMode", 0);
}
void BM_SceneDayBike(benchmark::State& s) {
  RunScene(s, "Scene Day Bike", 0);
}

}  // namespace

BENCHMARK(BM_CarFreeMode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BikeMode_Level5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BikeMode_Level10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BikeFreeMode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneDayBike)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
