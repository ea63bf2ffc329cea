// The stunt scene's costs: loading a level (the "Game" scene and its track,
// what a retry costs beyond the game's own waits) and a level in play, the
// car driven round its track by the autopilot with every prop live.
#include <benchmark/benchmark.h>

#include <iterator>

#include "app/harness/game_host.h"
#include "content/levels/level_file.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/ingame_manager.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_controller.h"

namespace {

struct Track {
  bool hurdle;
  int level;
  const char* stem;
};
// The first of each family, a loop level, the longest hurdle track and the
// biggest mega ramp.
constexpr Track kTracks[] = {
    {true, 1, "hurdle1"}, {true, 2, "hurdle2"},   {false, 1, "megaramp1"},  {false, 2, "megaramp2"},
    {true, 5, "hurdle5"}, {true, 13, "hurdle13"}, {false, 12, "megaramp12"}};
constexpr int kLastTrack = static_cast<int>(std::size(kTracks)) - 1;

std::string TrackScene(const Track& t) {
  return (t.hurdle ? "StuntNew" : "FirstModeLevel") + std::to_string(t.level);
}

app::GameHost& Prepared(app::GameHost& host, const Track& t) {
  host.SetInt("FirstTime_GamePlay", 1);
  host.SetInt("tutoshow", 1);
  host.SetInt("CurrentLevel", t.level);
  game::IngameManager::StuntMode_New_Bool = t.hurdle;
  return host;
}

void BM_LevelLoad(benchmark::State& state) {
  const Track& t = kTracks[state.range(0)];
  app::GameHost host;
  Prepared(host, t);
  const std::string track = TrackScene(t);
  for (auto _ : state) {
    host.Start("Game");
    while (!host.engine().Scenes().GetSceneByName(track)) host.Frames(1);
  }
  state.SetLabel(t.stem);
}
BENCHMARK(BM_LevelLoad)->DenseRange(0, kLastTrack)->Unit(benchmark::kMillisecond);

bool Shown(app::GameHost& host, std::string_view name) {
  engine::GameObject* g = host.engine().Scenes().Find(name);
  return g && g->activeInHierarchy();
}

// From the intro to driving as a player gets there: the level's own opening
// shot, the walk to the car, the first-entry shot and the preview. Empty with
// the step that failed, so the bench reports it rather than crashing.
std::string ReachDriving(app::GameHost& host) {
  host.Wait(0.5f);
  if (!host.Press("HulkSkipButton0").ok) return "no intro skip button";
  host.Wait(1.1f);
  if (Shown(host, "AnimStartingLvl") && !host.Press("SkipLvlAnimButton").ok)
    return "the opening shot could not be skipped";
  host.Wait(2.4f);
  engine::Ref<game::IngameManager> gm = game::IngameManager::gm;
  if (!gm || !gm->Player || gm->PlayerCharacterObjects.empty() || !gm->PlayerCharacterObjects[0])
    return "no car or driver after the intro";
  gm->PlayerCharacterObjects[0]->transform.SetPosition(gm->Player->transform.Position() +
                                                       engine::Vector3{-2, 0, 0});
  host.Frames(2);
  if (!host.Press("CarEnterBtn").ok) return "the driver could not get in";
  host.Wait(2.8f);
  gm->Skip_ForCameraAnimation123();
  gm->SkipBtn();
  host.Frames(2);
  return {};
}

// The car on the track under the autopilot; past its last point, or stuck
// after a bad landing, it is put back at the start, so the frames measured
// are frames of driving.
void BM_LevelInPlay(benchmark::State& state) {
  const Track& t = kTracks[state.range(0)];
  auto file = content::levels::LoadLevelFile(content::levels::LevelPath("stunt", t.stem));
  app::GameHost host;
  Prepared(host, t).Start("Game");
  if (const std::string failed = ReachDriving(host); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  game::IngameManager& gm = *game::IngameManager::gm;
  // The finish line would end the level; the lap goes on instead.
  if (engine::GameObject* finish = host.engine().Scenes().Find("Finish")) finish->SetActive(false);
  std::vector<vehicle::AutopilotPoint> route;
  for (const auto& p : file.level->Chain("autopilot"))
    route.push_back({p.pose.position, p.speed.value_or(80), false, true});
  auto& pilot = gm.Player->AddComponent<vehicle::Autopilot>();
  pilot.SetRoute(route, false);
  engine::Engine& engine = host.engine();
  int laps = 0;
  double speedSum = 0;
  int stuck = 0;  // frames at a crawl: a bad landing; the lap starts again
  auto& car = *gm.Player->GetComponent<vehicle::CarController>();
  for (auto _ : state) {
    engine.Step();
    speedSum += car.speed();
    stuck = car.speed() < 5 ? stuck + 1 : 0;
    if (pilot.finished() || stuck > 180) {
      stuck = 0;
      state.PauseTiming();
      gm.Player->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 0});
      gm.Player->GetComponent<engine::Rigidbody>()->MovePosition(
          gm.spawnPoint->transform.Position());
      gm.Player->GetComponent<engine::Rigidbody>()->MoveRotation(
          gm.spawnPoint->transform.Rotation());
      pilot.SetRoute(route, false);
      ++laps;
      state.ResumeTiming();
    }
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["laps"] = laps;
  state.counters["mean_kmh"] = speedSum / static_cast<double>(state.iterations());
  state.SetLabel(t.stem);
}
BENCHMARK(BM_LevelInPlay)->DenseRange(0, kLastTrack)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
