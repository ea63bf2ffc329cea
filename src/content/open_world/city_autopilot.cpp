#include "content/open_world/city_autopilot.h"

#include <fmt/format.h>

#include "content/car_free/car_free_autopilot.h"
#include "game/modes/open_world/city_roads.h"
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

std::vector<vehicle::AutopilotPoint> RouteNow() {
  const GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  if (!gm) return {};
  const std::string stem = fmt::format("{:02d}", gm->currentLevel + 1);
  if (gm->ModeNu_To_Played == GameManagerOpenWorld::kDrift)
    return AutopilotRouteOf("drift", ("drift" + stem).c_str());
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
  return DriveCar(CityCar(), on ? RouteNow() : std::vector<vehicle::AutopilotPoint>{}, false, on);
}

bool CityAutopilotOn() {
  return CarAutopilotOn(CityCar());
}

}  // namespace content
