#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/modes/open_world/ai_car_controller_for_open_world.h"
#include "game/modes/open_world/finish_line_open_world_race.h"
#include "game/modes/open_world/race_game_manager_in_open_world.h"
#include "game/modes/open_world/race_level_data_open_world.h"
#include "game/shell/event_delivery.h"
#include "game/shell/shell_host.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/waypoint.h"
#include "kits/vehicle/waypoints_container.h"

inline constexpr const char* kNight = "NightRaceTrack";
inline constexpr const char* kDay = "Day TimeGreenLand";
// The start sequence: 1 s on the start camera, 4 s of banner.
inline constexpr float kStartSequence = 5;

// A race scene, headless, with what a test needs to read and steer it.
struct RaceHost : ShellHost {
  RaceHost& Saved(std::string key, int value) {
    ints.emplace_back(std::move(key), value);
    return *this;
  }
  RaceHost& Memory(int mb) {
    options.memoryMB = mb;
    return *this;
  }
  // The scene loaded alone, as a launcher loads it, and its first frames run.
  app::GameHost& StartRace(std::string_view scene) {
    Make();
    for (const auto& [key, value] : ints) host->SetInt(key, value);
    EXPECT_TRUE(host->Start(scene).ok);
    host->Frames(2);
    return *host;
  }
  // Past the start sequence: the race is on.
  app::GameHost& StartRacing(std::string_view scene) {
    StartRace(scene);
    host->Wait(kStartSequence + 0.1f);
    EXPECT_TRUE(Gm().RaceStart_Bool);
    return *host;
  }

  game::RaceGameManager_In_OpenWorld& Gm() {
    auto* gm = host->engine().FindObjectOfType<game::RaceGameManager_In_OpenWorld>();
    EXPECT_NE(gm, nullptr);
    return *gm;
  }
  game::RaceLevelData_OpenWorld& Level() { return *Gm().raceleveldata_script; }
  engine::GameObject& Car() { return *Gm().Player; }
  vehicle::CarController& Controller() { return *Gm().PlayerCar(); }
  engine::GameObject& Opponent(size_t i) { return *Gm().AICar_Spawned.at(i); }
  engine::GameObject& Finish() { return *Level().FinishLine; }
  int Int(std::string_view key) { return host->store().GetInt(key); }
  bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
  std::string Label(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
  void Press(std::string_view name) { EXPECT_TRUE(host->Press(name).ok) << name; }
  const std::vector<std::string>& Events() {
    return host->engine().Get<game::EventDelivery>().reported();
  }
  int Reported(std::string_view name) {
    int n = 0;
    for (const std::string& e : Events()) n += e == name;
    return n;
  }
  float TimeScale() { return host->engine().GetTime().timeScale; }

  // Puts a car, at rest, at a place (inside a zone, say) and lets physics see it.
  void MoveTo(engine::GameObject& car, const engine::Vector3& at) {
    host->engine().RunOutsideFrame([&] {
      car.transform.SetPosition(at);
      if (auto* body = car.GetComponent<engine::Rigidbody>()) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
      }
    });
    host->Frames(3);
  }
  // Counts a car's course as driven: every checkpoint of every lap.
  void Drove(engine::GameObject& car) {
    const int all = Gm().CheckpointsToFinish();
    if (&car == &Car())
      Gm().checkpoint_Counter_For_player = all;
    else if (auto* ai = car.GetComponent<game::AiCarController_For_OpenWorld>())
      ai->Checkpoint_Counter_For_Ai = all;
  }
  // Drives a car, its course done, through the finish line's zone.
  void Cross(engine::GameObject& car) {
    Drove(car);
    CrossEarly(car);
  }
  // Through the finish line's zone, whatever the car has driven.
  void CrossEarly(engine::GameObject& car) { MoveTo(car, Finish().transform.Position()); }
  void AwayFromFinish(engine::GameObject& car) {
    MoveTo(car, Finish().transform.Position() + engine::Vector3{0, 0.5f, -60});
  }

  // Every target speed of a route.
  static std::vector<float> Speeds(const vehicle::WaypointsContainer& route) {
    std::vector<float> speeds;
    for (const vehicle::Waypoint* w : route.waypoints()) speeds.push_back(w->targetSpeed);
    return speeds;
  }

 private:
  std::vector<std::pair<std::string, int>> ints;
};
