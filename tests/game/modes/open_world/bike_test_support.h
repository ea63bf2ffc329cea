/*
 * Shared host for the bike tests. It runs the real scenes without a display and gives short ways
 * to set them up, move the bike and read results. Saved() and Memory() shape the host and come
 * first, then StartLevel() builds and starts it, and the accessors work after that because they go
 * through the running scene's manager. The free ride tests build on it with their own start.
 */
#pragma once

#include <string>

#include "content/bike/bike_levels.h"
#include "engine/store/store.h"
#include "game/modes/open_world/bike_collider_controller.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "game/shell/event_delivery.h"
#include "game/shell/shell_host.h"
#include "kits/bike/bike_autopilot.h"
#include "kits/bike/bike_controller.h"
#include "kits/bike/bike_user_input.h"

// The real "BikeMode" scene, headless, at a saved level.
struct BikeHost : ShellHost {
  // Key and value are captured by value because the function is kept and runs later, once there is
  // an engine to hand it.
  BikeHost& Saved(std::string key, int value) {
    Configure([key, value](engine::Engine& e) { e.Get<engine::Store>().SetInt(key, value); });
    return *this;
  }
  BikeHost& Memory(int mb) {
    options.memoryMB = mb;
    return *this;
  }
  // Started and past the level's 1 s loading overlay, unless `settle` is off.
  app::GameHost& StartLevel(int level, bool settle = true) {
    // The level is queued before Make(), since the scene reads it as it starts.
    Saved("CurrentLevel", level);
    Make();
    EXPECT_TRUE(host->Start("BikeMode").ok);
    host->Frames(2);
    if (settle) host->Wait(1.1f);
    return *host;
  }
  game::BikeModeManager& M() { return *game::BikeModeManager::instance; }
  bike::BikeController& Bike() { return *M().Player->GetComponent<bike::BikeController>(); }
  game::BikeColliderController& Path() {
    return *M().Player->GetComponent<game::BikeColliderController>();
  }
  int Reported(std::string_view name) {
    int n = 0;
    for (const std::string& e : host->engine().Get<game::EventDelivery>().reported())
      n += e == name;
    return n;
  }
  // Puts the bike at a point, still, for the next frame to see.
  void Teleport(const engine::Vector3& at) {
    // Turning speed and rotation are left as they were; only the position and the linear velocity
    // are set.
    Bike().transform().SetPosition(at);
    Bike().rigidbody()->SetVelocity({0, 0, 0});
  }
  engine::Vector3 PathPoint(int i) {
    return Path().path[static_cast<size_t>(i)]->transform.Position();
  }
  engine::GameObject* LevelObjectAnywhere(std::string_view name) {
    return host->engine().Scenes().Find(name);
  }
  engine::GameObject& LevelObject(std::string_view name) {
    // The result is dereferenced unchecked, so the name must exist under the current level.
    return *M().Level()->gameObject().FindChild(name);
  }
  int Int(std::string_view key) { return host->store().GetInt(key); }
  void Call(const std::string& op, const engine::Arg& arg = {}) {
    EXPECT_TRUE(host->Call("BikeModeManager." + op, arg).ok) << op;
  }
  // Hands the bike to the autopilot on the level's own path.
  bike::BikeAutopilot& Autopilot() {
    engine::GameObject& b = *M().Player;
    // The player's input is switched off so that it and the pilot don't both steer the bike.
    b.GetComponent<bike::BikeUserInput>()->SetEnabled(false);
    engine::Engine& e = host->engine();
    e.BeginBuild();
    auto& pilot = b.AddComponent<bike::BikeAutopilot>();
    e.EndBuild();
    std::vector<bike::RoutePoint> route;
    const auto file = content::levels::LoadLevelFile(
        content::levels::LevelPath("bike", fmt::format("bike_{:02d}", M().currentLevel)));
    // The file is found by the two-digit level number, "bike_03" for level 3. A checkpoint without
    // a speed of its own is ridden at 40.
    for (const auto& p : file.level->Chain("checkpoints"))
      route.push_back({p.pose.position, p.speed.value_or(40)});
    pilot.SetRoute(route);
    return pilot;
  }
};
