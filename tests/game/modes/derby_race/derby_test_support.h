#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/modes/derby_race/ai_derby_script.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/modes/derby_race/player_derby_script.h"
#include "game/shell/event_delivery.h"
#include "game/shell/shell_host.h"
#include "kits/adnet/ad_network.h"
#include "kits/vehicle/ai_driver.h"

// The real "DerbyMode" scene, headless, on a chosen level.
struct DerbyHost : ShellHost {
  // The level's intro (3 s), then the countdown: four one-second steps, then
  // " START " stays for one more.
  static constexpr float kIntro = 3;
  static constexpr float kCountdown = 5.1f;

  std::vector<std::pair<std::string, int>> ints;

  explicit DerbyHost(int level = 1, bool firstOfRun = false) {
    game::DerbyModeIGM::FirstTimelevelPlayedDerby = firstOfRun;
    game::DerbyModeIGM::LevelCompleteboolad = false;
    Saved("CurrentLevel", level);
  }
  DerbyHost& Saved(std::string key, int value) {
    ints.emplace_back(std::move(key), value);
    return *this;
  }
  DerbyHost& Memory(int mb) {
    options.memoryMB = mb;
    return *this;
  }
  app::GameHost& StartDerby() {
    Make();
    for (const auto& [k, v] : ints) host->SetInt(k, v);
    EXPECT_TRUE(host->Start("DerbyMode").ok);
    host->Frames(2);
    return *host;
  }
  // Booted through the start-up scene and the menu, so the adverts are
  // alive, then the derby loaded as the menu would.
  app::GameHost& BootToDerby() {
    Make();
    host->Boot();
    host->Wait(15.5f);
    for (const auto& [k, v] : ints) host->SetInt(k, v);
    host->engine().RunOutsideFrame([this] { host->engine().Scenes().LoadScene("DerbyMode"); });
    host->Frames(2);
    return *host;
  }
  // Started, the intro and the countdown over.
  app::GameHost& StartRacing() {
    StartDerby();
    host->Wait(kIntro + kCountdown);
    return *host;
  }

  game::DerbyModeIGM& Igm() { return *game::DerbyModeIGM::ins; }
  engine::GameObject& Player() { return *Igm().Player; }
  game::PlayerDerbyScript& PlayerScript() {
    return *Player().GetComponent<game::PlayerDerbyScript>();
  }
  engine::GameObject* Opponent(int i) { return Object("opponent Car" + std::to_string(i)); }
  game::aiDerbyScript& OpponentScript(int i) {
    return *Opponent(i)->GetComponent<game::aiDerbyScript>();
  }
  vehicle::AIDriver& Driver(int i) { return *Opponent(i)->GetComponent<vehicle::AIDriver>(); }

  void Press(std::string_view name) { EXPECT_TRUE(host->Press(name).ok) << name; }
  void Wait(float seconds) { host->Wait(seconds); }
  int Int(std::string_view key) { return host->store().GetInt(key); }
  std::string Label(std::string_view name) {
    engine::GameObject* g = Object(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no label " + std::string(name) + ">";
  }
  const std::vector<std::string>& Events() {
    return host->engine().Get<game::EventDelivery>().reported();
  }
  int Count(std::string_view event) {
    int n = 0;
    for (const auto& e : Events()) n += e == event;
    return n;
  }
  int Shows(adnet::AdKind kind) {
    int shows = 0;
    for (const auto& show : Net().records().shows) shows += show.kind == kind;
    return shows;
  }
  // Puts a car somewhere at rest (a teleport, as a respawn does).
  static void Teleport(engine::GameObject& car, const engine::Vector3& at) {
    if (auto* body = car.GetComponent<engine::Rigidbody>()) {
      body->SetVelocity({0, 0, 0});
      body->SetAngularVelocity({0, 0, 0});
    }
    car.transform.SetPosition(at);
  }
  // The first hull collider of a car, as the other side of a contact sees it.
  static engine::Collider* Hull(engine::GameObject& car) {
    for (engine::Collider* c : car.GetComponentsInChildren<engine::Collider>())
      if (!c->isTrigger()) return c;
    return nullptr;
  }
};

// A contact from `other` as `self` would be told of it, at `speed` m/s,
// touching at `point`.
inline engine::Collision ContactFrom(engine::GameObject& other, float speed,
                                     const engine::Vector3& point,
                                     std::vector<engine::ContactPoint>& storage) {
  engine::Collision c;
  c.collider = DerbyHost::Hull(other);
  c.rigidbody = other.GetComponent<engine::Rigidbody>();
  c.gameObject = &other;
  c.relativeVelocity = {0, 0, speed};
  storage.assign(1, engine::ContactPoint{point, {0, 0, 1}, 0, nullptr, c.collider});
  c.contacts = storage;
  return c;
}
