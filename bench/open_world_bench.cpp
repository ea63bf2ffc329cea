// The open world headless, as fast as it goes (frames of 1/60 s, 0.02 s steps).
//   Statics/N: N static boxes scattered where no car drives, one player car and
//     8 AI cars on circuits: what scenery nobody touches costs each frame.
//   CityFrames: the "OpenWorld" scene with all its traffic, the player's car on
//     the autopilot round a block.
//   CityBuild: building the "OpenWorld" scene and its first frame.
// Counters: fps (simulated frames per second of run time) and peak_rss_mb
// (the process peak so far: run one benchmark alone for its own figure).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <random>

#include "app/harness/game_host.h"
#include "content/open_world/city_plan.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_builder.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/waypoints_container.h"

using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPi = 3.14159265f;

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

void Report(benchmark::State& state, int64_t frames) {
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["peak_rss_mb"] = PeakRssMb();
}

vehicle::CarController& CarOnCircle(engine::Scene& scene, float radius, float phase, float kmh) {
  engine::GameObject& car = scene.CreateObject("Car");
  vehicle::CarController& controller = vehicle::BuildCar(car);
  auto& route = scene.CreateObject("Route").AddComponent<vehicle::WaypointsContainer>();
  for (int i = 0; i < 16; ++i) {
    const float a = phase + 2 * kPi * i / 16;
    route.AddWaypoint({radius * std::sin(a), 0, radius * std::cos(a)}, kmh);
  }
  car.transform.localPosition = route.GetWaypoint(0)->transform().Position() + Vector3{0, 0.5f, 0};
  car.transform.localRotation = engine::Euler(0, glm::degrees(phase) + 90, 0);
  auto& driver = car.AddComponent<vehicle::AIDriver>();
  driver.waypointsContainer = &route;
  driver.currentWaypointIndex = 1;
  return controller;
}

void BM_Statics(benchmark::State& state) {
  engine::Engine e;
  engine::Scene& scene = e.Scenes().CreateScene("Statics");
  e.BeginBuild();
  engine::GameObject& ground = scene.CreateObject("Ground");
  ground.transform.localPosition = {0, -0.5f, 0};
  ground.AddComponent<engine::BoxCollider>().SetSize({2400, 1, 2400});
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> spread(-1100, 1100);
  for (int64_t i = 0; i < state.range(0); ++i) {
    Vector3 at{spread(rng), 1, spread(rng)};
    if (glm::length(glm::vec2(at.x, at.z)) < 120)
      at.x += at.x < 0 ? -240 : 240;  // off the circuits
    engine::GameObject& box = scene.CreateObject("Scenery");
    box.isStatic = true;
    box.transform.localPosition = at;
    box.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
  }
  for (int c = 0; c < 9; ++c) CarOnCircle(scene, 40 + 8 * (c % 3), 2 * kPi * c / 9, 60);
  e.EndBuild();
  e.RunFrames(120, kFrame);
  int64_t frames = 0;
  for (auto _ : state) {
    e.Step(kFrame);
    ++frames;
  }
  Report(state, frames);
}
BENCHMARK(BM_Statics)->Arg(0)->Arg(30000)->Unit(benchmark::kMicrosecond);

// The player's car round the home block on the autopilot, at city speeds.
void DrivePlayerRoundTheBlock(app::GameHost& host) {
  auto* gm = game::GameManagerOpenWorld::Instance.Get();
  if (!gm || !gm->Player) return;
  const Vector3 c = content::open_world::BlockCentre(5, 3);
  const float r = content::open_world::kBlockSize / 2 + content::open_world::kStreetWidth * 0.75f;
  std::vector<vehicle::AutopilotPoint> route;
  for (const Vector3& corner :
       {Vector3{r, 0, -r}, Vector3{r, 0, r}, Vector3{-r, 0, r}, Vector3{-r, 0, -r}})
    route.push_back({c + corner, 50, false, false});
  host.engine().RunOutsideFrame([&] {
    auto& pilot = gm->Player->AddComponent<vehicle::Autopilot>();
    pilot.SetRoute(route, true);
  });
}

void BM_CityFrames(benchmark::State& state) {
  app::GameHost host;
  if (!host.Start("OpenWorld").ok) state.SkipWithError("no OpenWorld scene");
  host.Frames(3);
  DrivePlayerRoundTheBlock(host);
  host.Frames(120);
  int64_t frames = 0;
  for (auto _ : state) {
    host.engine().Step(kFrame);
    ++frames;
  }
  Report(state, frames);
}
BENCHMARK(BM_CityFrames)->Unit(benchmark::kMicrosecond);

void BM_CityBuild(benchmark::State& state) {
  app::GameHost host;
  for (auto _ : state) {
    if (!host.Start("OpenWorld").ok) state.SkipWithError("no OpenWorld scene");
    host.Frames(1);
  }
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_CityBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
