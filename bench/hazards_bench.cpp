// A stunt level with every hazard live at once: rockets in flight, a
// pendulum, charging, arriving and escort helicopters, the rock dropper at
// its cap, traffic released and the police car chasing, bullets from the
// car's muzzle, while the autopilot drives the car round the track.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/harness/game_host.h"
#include "content/levels/level_file.h"
#include "content/stunt/stunt_props.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/controlling_assets.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/moving_helicopters.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_controller.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Builds one entry for the level's "props" array. The default for params is an empty object rather
// than a null value, so an entry without settings, such as TrafficCar3, still carries a "params"
// object.
json Prop(const char* component, const std::string& name, std::vector<float> at,
          std::vector<float> rotation, json params = json::object()) {
  return {{"component", component},
          {"name", name},
          {"position", at},
          {"rotation", rotation},
          {"params", params}};
}

// The second hurdle track with more of everything, in an assets folder of its
// own.
struct BusyLevel {
  // The process id in the name keeps two runs at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("hazards_bench_" + std::to_string(::getpid()));
  BusyLevel() {
    fs::create_directories(dir / "levels/stunt");
    for (const auto& file : content::levels::LevelFiles("stunt"))
      fs::copy_file(file, dir / "levels/stunt" / file.filename(),
                    fs::copy_options::overwrite_existing);
    // Only the copy in the temporary folder is edited. The stream that reads it is a temporary,
    // closed before the same path is opened again for writing.
    const fs::path path = dir / "levels/stunt/hurdle2.json";
    json j = json::parse(std::ifstream(path));
    json& props = j["props"];
    props.push_back(Prop("pendulum", "Pendulum1", {0, 24, 240}, {0, 0, 0}, {{"speed", 1.4}}));
    props.push_back(Prop("pendulum", "Pendulum2", {0, 24, 280}, {0, 0, 0}, {{"speed", 1.2}}));
    props.push_back(
        Prop("AICarControllers_Traffic", "AIPolice", {-4, 10, 300}, {0, 180, 0}, {{"speed", 60}}));
    props.push_back(Prop("AICarControllers_Traffic", "TrafficCar3", {30, -10, 100}, {0, 0, 0}));
    props.push_back(Prop("MovingHelicopters", "ChargingHeli2", {60, 25, 120}, {0, -90, 0}));
    std::ofstream(path) << j.dump();
    ::setenv("TURBO_ASSETS_DIR", dir.c_str(), 1);
  }
  ~BusyLevel() {
    ::unsetenv("TURBO_ASSETS_DIR");
    fs::remove_all(dir);
  }
};

// Rockets fired off the track's sides, through the same factory the levels use.
void FireRockets(engine::Engine& e, int volley) {
  // The factory table is rebuilt on every call. The caller pauses the timer around the call, so
  // this does not count towards the frame cost.
  std::map<std::string, content::levels::PropFactory, std::less<>> factories;
  content::AddStuntProps(factories);
  engine::GameObject* level = e.Scenes().Find("Level");
  if (!level) return;
  e.BeginBuild();
  // Even k makes a Firecracker3 at x = -14 and odd k a Rocket3 at x = 14, with z going 40, 100,
  // 160, 220. The volley number keeps names distinct from one volley to the next.
  for (int k = 0; k < 4; ++k) {
    content::levels::Prop p;
    p.component = k % 2 ? "Rocket3" : "Firecracker3";
    p.name = "Volley" + std::to_string(volley) + "_" + std::to_string(k);
    engine::GameObject& rocket = level->AddChild(p.name);
    rocket.transform.localPosition = {k % 2 ? 14.0f : -14.0f, -9, 40.0f + 60 * k};
    rocket.transform.localRotation = engine::Euler(-80, 0, 0);
    factories.at(p.component)(rocket, p);
    engine::Destroy(&rocket, 12);
  }
  e.EndBuild();
}

void BM_EveryHazardLive(benchmark::State& state) {
  // Must come before the level file and the host: its constructor writes the edited level and sets
  // the assets variable. Locals are destroyed in reverse order, so the host is gone before the
  // folder is deleted.
  BusyLevel busy;
  auto file = content::levels::LoadLevelFile(content::levels::LevelPath("stunt", "hurdle2"));
  app::GameHost host;
  host.SetInt("FirstTime_GamePlay", 1);
  host.SetInt("tutoshow", 1);
  host.SetInt("CurrentLevel", 2);
  game::IngameManager::StuntMode_New_Bool = true;
  host.Start("Game");
  host.Wait(0.5f);
  const app::HostResult pressed = host.Press("HulkSkipButton0");
  if (!pressed.ok) engine::Log::Error("intro skip: " + pressed.error);
  host.Wait(1.1f);
  // The level's own opening shot is skipped too.
  if (engine::GameObject* shot = host.engine().Scenes().Find("AnimStartingLvl"))
    if (shot->activeInHierarchy()) host.Press("SkipLvlAnimButton");
  host.Wait(2.4f);
  game::IngameManager& gm = *game::IngameManager::gm;
  gm.PlayerEnter_in_Car();
  host.Wait(2.8f);
  gm.Skip_ForCameraAnimation123();
  gm.SkipBtn();
  engine::Engine& engine = host.engine();
  // Earlier steps only log their failures and carry on, so a failed start shows up here as a
  // missing player. The logged errors are joined into the skip message to give the reason.
  if (!gm.Player) {
    std::string why = "no car: the busy level did not start";
    for (const auto& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Error) why += "; " + line.text;
    state.SkipWithError(why.c_str());
    return;
  }
  if (engine::GameObject* finish = engine.Scenes().Find("Finish")) finish->SetActive(false);
  // Every moment at once: traffic released, the police chasing, the
  // helicopters charging, the dropper full.
  gm.currentLevel = 3;
  gm.CurrentLevel3_bool = true;
  gm.ChangePoliceAi_Cars_Targetbool = true;
  game::MovingHelicopters::Moveheli = true;
  auto* dropper = engine.FindObjectOfType<game::ControllingAssets>();
  for (int i = 0; dropper && i < dropper->maxLive; ++i) dropper->Drop();
  std::vector<vehicle::AutopilotPoint> route;
  // Points without a speed of their own get 80. The route is kept in a local because the loop
  // below hands it to the pilot again after each reset.
  for (const auto& p : file.level->Chain("autopilot"))
    route.push_back({p.pose.position, p.speed.value_or(80), false, true});
  auto& pilot = gm.Player->AddComponent<vehicle::Autopilot>();
  pilot.SetRoute(route, false);
  auto& body = *gm.Player->GetComponent<engine::Rigidbody>();
  auto& car = *gm.Player->GetComponent<vehicle::CarController>();
  int frame = 0, volley = 0, stuck = 0;
  for (auto _ : state) {
    engine.Step();
    ++frame;
    // Counts consecutive frames below speed 5; one faster frame sets it back to 0. The car is put
    // back on the 181st slow frame in a row.
    stuck = car.speed() < 5 ? stuck + 1 : 0;
    if (frame % 10 == 0) gm.spawnBullets();
    // The frame count is already raised here, so volleys go out on frames 1, 601, 1201 and so on.
    // Building rockets and resetting the car are kept out of the measured time.
    if (frame % 600 == 1 || pilot.finished() || stuck > 180) {
      state.PauseTiming();
      if (frame % 600 == 1) FireRockets(engine, volley++);
      if (pilot.finished() || stuck > 180) {
        // Without this the count would still be above 180 on the next frame, and a car only just
        // pulling away would be reset again.
        stuck = 0;
        body.SetVelocity({0, 0, 0});
        body.MovePosition(gm.spawnPoint->transform.Position());
        body.MoveRotation(gm.spawnPoint->transform.Rotation());
        pilot.SetRoute(route, false);
      }
      state.ResumeTiming();
    }
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rocks"] = dropper ? dropper->liveCount() : 0;
  int bodies = 0;
  for (auto* b : engine.FindObjectsOfType<engine::Rigidbody>()) bodies += b != nullptr;
  state.counters["bodies"] = bodies;
}
BENCHMARK(BM_EveryHazardLive)->Unit(benchmark::kMicrosecond)->MinTime(5);

}  // namespace

BENCHMARK_MAIN();
