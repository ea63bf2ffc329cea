// What keeping the last 15 s for REPLAY costs a frame: nine cars on circuits
// (one of them the player's) and twenty loose crates, each frame 1/60 s of
// 0.02 s steps, without and with the replay recorder on the player's car
// (every step's controls and pose, the poses of the eight others, and every
// second the car's exact state and the crates'). The difference of the two
// is the recording's cost a frame.
//   ReplayFrame/0: no recorder.  ReplayFrame/1: recording.
//   ReplaySaveAndLoad: a 16 s tape written and read back (the file at a
//   result panel, and `--replay FILE`).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/replay_file.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_builder.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/replay_recorder.h"
#include "kits/vehicle/waypoints_container.h"

using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPi = 3.14159265f;

vehicle::CarController& CarOnCircle(engine::Scene& scene, float radius, float phase) {
  engine::GameObject& car = scene.CreateObject("Car");
  vehicle::CarController& controller = vehicle::BuildCar(car);
  auto& route = scene.CreateObject("Route").AddComponent<vehicle::WaypointsContainer>();
  for (int i = 0; i < 16; ++i) {
    const float a = phase + 2 * kPi * i / 16;
    route.AddWaypoint({radius * std::sin(a), 0, radius * std::cos(a)}, 60);
  }
  car.transform.localPosition = route.GetWaypoint(0)->transform().Position() + Vector3{0, 0.5f, 0};
  car.transform.localRotation = engine::Euler(0, glm::degrees(phase) + 90, 0);
  auto& driver = car.AddComponent<vehicle::AIDriver>();
  driver.waypointsContainer = &route;
  driver.currentWaypointIndex = 1;
  return controller;
}

struct World {
  engine::Engine e;
  vehicle::CarController* player = nullptr;
  vehicle::ReplayRecorder* recorder = nullptr;

  explicit World(bool record) {
    engine::Scene& scene = e.Scenes().CreateScene("Replay");
    e.BeginBuild();
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<engine::BoxCollider>().SetSize({800, 1, 800});
    for (int i = 0; i < 20; ++i) {
      engine::GameObject& crate = scene.CreateObject("Crate");
      crate.transform.localPosition = {200.0f + 3.0f * (i % 5), 0.5f, 200.0f + 3.0f * (i / 5)};
      crate.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
      crate.AddComponent<engine::Rigidbody>().SetMass(20);
    }
    for (int i = 0; i < 9; ++i) {
      vehicle::CarController& car = CarOnCircle(scene, 60.0f + 12.0f * i, 0.7f * i);
      if (i == 0) player = &car;
    }
    e.EndBuild();
    if (record) {
      recorder = &vehicle::ReplayRecorder::RecordCar(*player);
      recorder->findOthers = [this] {
        std::vector<engine::GameObject*> out;
        for (auto* car : e.FindObjectsOfType<vehicle::CarController>())
          if (car != player) out.push_back(&car->gameObject());
        return out;
      };
      recorder->findBodies = [this] {
        std::vector<engine::Rigidbody*> out;
        for (auto* body : e.FindObjectsOfType<engine::Rigidbody>())
          if (!body->GetComponent<vehicle::CarController>()) out.push_back(body);
        return out;
      };
    }
    // Past the first 16 s, so the window is full and rolls.
    for (int f = 0; f < 60 * 17; ++f) e.RunFrames(1, kFrame);
  }
};

void BM_ReplayFrame(benchmark::State& state) {
  World w(state.range(0) != 0);
  for (auto _ : state) w.e.RunFrames(1, kFrame);
  if (w.recorder) state.counters["tape_steps"] = static_cast<double>(w.recorder->steps());
}
BENCHMARK(BM_ReplayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReplaySaveAndLoad(benchmark::State& state) {
  World w(true);
  game::ReplayFile file{"Bench", {{"CurrentLevel", 1}}, w.recorder->Tape()};
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string encoded = game::EncodeReplay(file);
    std::string error;
    auto back = game::DecodeReplay(encoded, error);
    if (!back) state.SkipWithError(error.c_str());
    bytes = encoded.size();
    benchmark::DoNotOptimize(back);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReplaySaveAndLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
