/*
 * Puts a car under an autopilot along a chain of points read from a level file, or takes it off
 * again. The route and driving helpers work for any car and level; the last two functions apply
 * them to the free-drive park's car.
 */
#include "content/car_free/car_free_autopilot.h"

#include "content/levels/level_file.h"
#include "engine/core/log.h"
#include "game/modes/open_world/car_free_mode_manager.h"
#include "kits/vehicle/car_controller.h"

namespace content {

namespace lv = content::levels;

std::vector<vehicle::AutopilotPoint> AutopilotRouteOf(const char* folder, const char* stem) {
  std::vector<vehicle::AutopilotPoint> route;
  const lv::LoadResult loaded = lv::LoadLevelFile(lv::LevelPath(folder, stem));
  // A failed load returns an empty route, which DriveCar turns down when asked to switch on.
  if (!loaded) return route;
  for (const auto& p : loaded.level->Chain("autopilot"))
    route.push_back(
        {p.pose.position, p.speed.value_or(40), p.params.Number("handbrake", 0) > 0, false});
  return route;
}

bool DriveCar(engine::GameObject* car, std::vector<vehicle::AutopilotPoint> route, bool closed,
              bool on, bool fromStart) {
  if (!car) {
    engine::Log::Warning("autopilot: no car in play");
    return false;
  }
  auto* pilot = car->GetComponent<vehicle::Autopilot>();
  if (!on) {
    // Switching off needs no route and succeeds on a car that never had a pilot.
    if (pilot) pilot->SetEnabled(false);
    return true;
  }
  if (route.size() < 2) {
    engine::Log::Warning("autopilot: no line to drive here");
    return false;
  }
  // The pilot is added once and reused, so later calls only replace its route.
  if (!pilot) pilot = &car->AddComponent<vehicle::Autopilot>();
  pilot->useNitro = false;
  pilot->SetRoute(std::move(route), closed);
  pilot->SetEnabled(true);
  if (!fromStart) pilot->PickUpLine();
  return true;
}

bool CarAutopilotOn(engine::GameObject* car) {
  auto* pilot = car ? car->GetComponent<vehicle::Autopilot>() : nullptr;
  return pilot && pilot->enabled();
}

namespace {

engine::GameObject* FreeCar() {
  game::CarFreeModeManager* m = game::CarFreeModeManager::instance.Get();
  // Null until the manager holds a car, which DriveCar and CarAutopilotOn both accept.
  return m && m->playerCar ? &m->playerCar->gameObject() : nullptr;
}

}  // namespace

bool SetCarFreeAutopilot(bool on) {
  return DriveCar(FreeCar(), AutopilotRouteOf("car_free", "park"), true, on);
}

bool CarFreeAutopilotOn() {
  return CarAutopilotOn(FreeCar());
}

}  // namespace content
