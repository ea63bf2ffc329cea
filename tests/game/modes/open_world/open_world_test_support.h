#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/level_data_drift.h"
#include "game/modes/open_world/level_data_parking_script.h"
#include "game/modes/open_world/player_script_for_open_world.h"
#include "game/shell/event_delivery.h"
#include "game/shell/shell_host.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"

// The real "OpenWorld" scene, headless, with what a test needs to read it.
struct OpenWorldHost : ShellHost {
  static constexpr float kDriftStartSequence = 9.5f;

  OpenWorldHost& Saved(std::string key, int value) {
    ints.emplace_back(std::move(key), value);
    return *this;
  }
  OpenWorldHost& Memory(int mb) {
    options.memoryMB = mb;
    return *this;
  }
  // The scene started as the menu starts it, its first frames run.
  app::GameHost& StartCity(bool fromDriftButton = false) {
    Make();
    for (const auto& [key, value] : ints) host->SetInt(key, value);
    game::GameManagerOpenWorld::FromMainMenu() = fromDriftButton;
    EXPECT_TRUE(host->Start("OpenWorld").ok);
    host->Frames(3);
    // The menu's button opens the launcher; the saved drift level is the one picked.
    if (fromDriftButton) {
      EXPECT_TRUE(Shown("MissionSelectPanel"));
      Press("DriftLevel" +
            std::to_string(std::clamp(host->store().GetInt("DriftLevelNu"), 0, 7) + 1));
      host->Frames(1);
    }
    return *host;
  }

  game::GameManagerOpenWorld& Gm() { return *game::GameManagerOpenWorld::Instance; }
  engine::GameObject& Car() { return *Gm().Player; }
  vehicle::CarController& Controller() { return *Gm().PlayerCar(); }
  game::PlayerScriptForOpenWorld& Script() {
    return *Car().GetComponent<game::PlayerScriptForOpenWorld>();
  }
  int Int(std::string_view key) { return host->store().GetInt(key); }
  bool Shown(std::string_view name) {
    engine::GameObject* g = Object(name);
    // A missing object counts as not shown, and a hidden parent is not taken into account.
    return g && g->activeSelf();
  }
  bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
  std::string Label(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
  void Press(std::string_view name) { EXPECT_TRUE(host->Press(name).ok) << name; }
  void Call(std::string_view op, const engine::Arg& arg = {}) {
    EXPECT_TRUE(host->Call("GameManagerOpenWorld." + std::string(op), arg).ok) << op;
  }
  const std::vector<std::string>& Events() {
    return host->engine().Get<game::EventDelivery>().reported();
  }
  int Reported(std::string_view name) {
    int n = 0;
    for (const std::string& e : Events()) n += e == name;
    return n;
  }
  float TimeScale() { return host->engine().GetTime().timeScale; }

  // Puts the car, at rest, at a place (inside a zone, say) and lets physics see it.
  void MoveCarTo(const engine::Vector3& at, std::optional<float> yaw = std::nullopt) {
    engine::GameObject& car = Car();
    host->engine().RunOutsideFrame([&] {
      car.transform.SetPosition(at);
      if (yaw) car.transform.SetRotation(engine::Euler(0, *yaw, 0));
      if (auto* body = car.GetComponent<engine::Rigidbody>()) {
        // Without this the car would keep its old speed and could roll out of the zone during the
        // frames below.
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
      }
    });
    host->Frames(3);
  }
  // Drives the car into the zone object and out again far away.
  void EnterZone(const engine::GameObject& zone) { MoveCarTo(zone.transform.Position()); }
  void LeaveZone() { MoveCarTo({0, 1, -300}); }

  // The nearest object of that name (there are many benches).
  engine::GameObject* Nearest(std::string_view name, const engine::Vector3& to = {0, 0, -330}) {
    engine::GameObject* best = nullptr;
    float bestDistance = 1e30f;
    host->engine().Scenes().ForEachObject([&](engine::GameObject& g) {
      // A prop that has just been broken can still be listed until its removal, so it is skipped.
      // If nothing matches, the result is null.
      if (g.name != name || !g.activeInHierarchy() || g.destroyPending()) return;
      const float d = glm::length(g.transform.Position() - to);
      if (d < bestDistance) {
        bestDistance = d;
        best = &g;
      }
    });
    return best;
  }
  // The active object of that name (the courses of a series share their names).
  engine::GameObject* Live(std::string_view name) { return host->engine().Scenes().Find(name); }
  int CountNamed(std::string_view name) {
    int n = 0;
    host->engine().Scenes().ForEachObject(
        [&](engine::GameObject& g) { n += g.name == name && !g.destroyPending(); });
    return n;
  }

 private:
  std::vector<std::pair<std::string, int>> ints;
};
