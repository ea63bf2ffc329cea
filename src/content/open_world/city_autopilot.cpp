#include "content/open_world/city_autopilot.h"

#include <fmt/format.h>

#include "content/car_free/car_free_autopilot.h"
#include "game/modes/open_world/city_roads.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/mini_map.h"

namespace content {

namespace {

using game::GameManagerOpenWorld;

constexpr float kStreetSpeed = 45;  // km/h through the city

engine::GameObject* CityCar() {
  GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  return gm ? gm->Player.Get() : nullptr;
}

bool InDrift() {
  const GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  return gm && gm->ModeNu_To_Played == GameManagerOpenWorld::kDrift;
}

// The gate a drift mission has got past, or null before the first.
const engine::GameObject* GatePassed(const GameManagerOpenWorld& gm) {
  const auto* gates = gm.controllingDriftingCheckPoint.Get();
  // Before the first gate LastPassed is the start.
  return gates && gates->CurrentCheckpoint_Nu > 1 ? gates->LastPassed() : nullptr;
}

// A drift course's line from where the car has got to: its start, or on from
// the point nearest the last gate passed. The line ends back by its start, so
// the nearest point to a car on the start is often the line's last one.
std::vector<vehicle::AutopilotPoint> DriftRouteOnFrom(const GameManagerOpenWorld& gm,
                                                      std::vector<vehicle::AutopilotPoint> route) {
  const engine::GameObject* passed = GatePassed(gm);
  if (!passed || route.empty()) return route;
  const engine::Vector3 at = passed->transform.Position();
  size_t nearest = 0;
  for (size_t i = 1; i < route.size(); ++i)
    if (glm::distance(route[i].position, at) < glm::distance(route[nearest].position, at))
      nearest = i;
  route.erase(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(nearest));
  return route;
}

std::vector<vehicle::AutopilotPoint> RouteNow() {
  const GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  if (!gm) return {};
  const std::string stem = fmt::format("{:02d}", gm->currentLevel + 1);
  if (gm->ModeNu_To_Played == GameManagerOpenWorld::kDrift)
    return DriftRouteOnFrom(*gm, AutopilotRouteOf("drift", ("drift" + stem).c_str()));
  if (gm->ModeNu_To_Played == GameManagerOpenWorld::kParking)
    return AutopilotRouteOf("parking", ("parking" + stem).c_str());
  // Roaming: the way the map shows.
  const auto* map = engine::Engine::Current().FindObjectOfType<game::MiniMap>();
  const auto* roads = game::CityRoads::Instance.Get();
  engine::GameObject* car = CityCar();
  if (!map || !roads || !car) return {};
  const std::optional<engine::Vector3> target = map->RouteTarget();
  if (!target) return {};
  std::vector<vehicle::AutopilotPoint> route;
  for (const engine::Vector3& p : roads->Route(car->transform.Position(), *target))
    route.push_back({p, kStreetSpeed, false, false});
  if (!route.empty()) route.erase(route.begin());  // where the car already is
  return route;
}

}  // namespace

bool SetCityAutopilot(bool on) {
  // A drift mission not yet past its first gate starts at its line's start.
  const GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  const bool fromStart = InDrift() && !GatePassed(*gm);
  return DriveCar(CityCar(), on ? RouteNow() : std::vector<vehicle::AutopilotPoint>{}, false, on,
                  fromStart);
}

bool CityAutopilotOn() {
  return CarAutopilotOn(CityCar());
}

}  // namespace content
