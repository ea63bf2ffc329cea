#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/race/race_levels.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/ads/admanager.h"
#include "game/modes/derby_race/finish_line.h"
#include "game/modes/derby_race/level_data_race_mode_script.h"
#include "game/modes/derby_race/player_race_script.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/derby_race/race_progress.h"
#include "game/shell/event_delivery.h"
#include "game/shell/shell_host.h"
#include "kits/adnet/ad_network.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/car_controller.h"

// The real "SecondMode" scene, headless, on the level and car a test picks;
// booted through the start-up scene when the test needs the ads network.
struct RaceHost : ShellHost {
  // The cars are let go at the green light.
  static constexpr float kReleased = 10.5f;
  // The advertising object wakes 7 s after boot; every first load is done by 15.5 s.
  static constexpr float kAdsReady = 15.5f;

  RaceHost& Saved(std::string key, int value) {
    ints.emplace_back(std::move(key), value);
    return *this;
  }
  RaceHost& Memory(int mb) {
    options.memoryMB = mb;
    return *this;
  }
  // The race on level n, its first frame run.
  app::GameHost& Race(int level, bool withAds = false) {
    Make();
    if (withAds) {
      host->SetInt("FirstTime", 1);
      host->Boot();
      host->Wait(kAdsReady);
    }
    host->SetInt("CurrentLevel", level);
    for (const auto& [key, value] : ints) host->SetInt(key, value);
    EXPECT_TRUE(host->Start("SecondMode").ok);
    host->Frames(1);
    return *host;
  }
  // Up to the green light and a moment after.
  void ToGreen() { host->Wait(kReleased + 0.2f - engine::Time::time()); }

  game::RaceModeIGM& Race() { return *game::RaceModeIGM::ins; }
  game::LevelDataRaceModeScript& Level() { return *Race().CurrentLevelData(); }
  engine::GameObject& Player() { return *Race().Player; }
  vehicle::CarController& PlayerCar() { return *Player().GetComponent<vehicle::CarController>(); }
  game::PlayerRaceScript& Script() { return *Player().GetComponent<game::PlayerRaceScript>(); }
  int Int(std::string_view key) { return host->store().GetInt(key); }
  std::string Label(std::string_view name) {
    engine::GameObject* g = Object(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no label " + std::string(name) + ">";
  }
  bool Shown(std::string_view name) {
    engine::GameObject* g = Object(name);
    return g && g->activeInHierarchy();
  }
  void Press(std::string_view name) {
    const app::HostResult r = host->Press(name);
    EXPECT_TRUE(r.ok) << r.error;
  }
  void Call(std::string_view op, const engine::Arg& arg = {}) {
    const app::HostResult r = host->Call("RaceModeIGM." + std::string(op), arg);
    EXPECT_TRUE(r.ok) << op << ": " << r.error;
  }
  const std::vector<std::string>& Events() {
    return host->engine().Get<game::EventDelivery>().reported();
  }
  int Reported(std::string_view name) {
    int n = 0;
    for (const std::string& e : Events()) n += e == name;
    return n;
  }
  int Shows(adnet::AdKind kind) {
    int n = 0;
    for (const auto& show : Net().records().shows) n += show.kind == kind;
    return n;
  }
  // Puts a car at a place at rest, facing along the world's +Z unless told.
  static void Put(engine::GameObject& car, const engine::Vector3& at,
                  const engine::Quaternion& facing = engine::Euler(0, 0, 0)) {
    if (auto* body = car.GetComponent<engine::Rigidbody>()) {
      body->SetVelocity({0, 0, 0});
      body->SetAngularVelocity({0, 0, 0});
      body->MovePosition(at);
      body->MoveRotation(facing);
    }
    car.transform.SetPosition(at);
    car.transform.SetRotation(facing);
  }
  engine::GameObject& Zone(std::string_view name) {
    engine::GameObject* level = &Level().gameObject();
    engine::GameObject* g = level->FindChild(name);
    EXPECT_NE(g, nullptr) << name;
    return *g;
  }
  // Counts a car's course as driven (every checkpoint of every lap) and
  // drops it over the finish line.
  void Home(engine::GameObject& car) {
    auto* progress = car.GetComponent<game::RaceProgress>();
    ASSERT_NE(progress, nullptr);
    progress->passed = progress->Required();
    Into(car, "Finish");
  }
  // Drops a car into a trigger zone of the level.
  void Into(engine::GameObject& car, std::string_view zone) {
    Put(car, Zone(zone).transform.Position() + engine::Vector3(0, -0.5f, 0),
        Zone(zone).transform.Rotation());
  }

 private:
  std::vector<std::pair<std::string, int>> ints;
};
