/*
 * Moves the player's bike between its own input and an autopilot that rides the checkpoints of the
 * current level. Both public functions look the bike up afresh through BikeInPlay, so with no
 * manager, or once the game is finished, they answer false, even to a request to switch off.
 */
#include "content/bike/bike_ride_autopilot.h"

#include <fmt/format.h>

#include "content/levels/level_file.h"
#include "engine/core/log.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "kits/bike/bike_autopilot.h"
#include "kits/bike/bike_user_input.h"

namespace content {

namespace {

engine::GameObject* BikeInPlay() {
  game::BikeModeManager* m = game::BikeModeManager::instance.Get();
  return m && !m->GameFinished ? m->Player.Get() : nullptr;
}

std::vector<bike::RoutePoint> LevelRoute(int level) {
  std::vector<bike::RoutePoint> route;
  const auto file =
      levels::LoadLevelFile(levels::LevelPath("bike", fmt::format("bike_{:02d}", level)));
  // A failed load gives an empty route, which SetBikeAutopilot refuses in the same way as a level
  // with no checkpoints.
  if (!file) return route;
  for (const auto& p : file.level->Chain("checkpoints"))
    route.push_back({p.pose.position, p.speed.value_or(40)});
  return route;
}

}  // namespace

bool SetBikeAutopilot(bool on) {
  engine::GameObject* b = BikeInPlay();
  if (!b) {
    engine::Log::Warning("autopilot: no bike in play");
    return false;
  }
  auto* pilot = b->GetComponent<bike::BikeAutopilot>();
  auto* input = b->GetComponent<bike::BikeUserInput>();
  if (!on) {
    if (pilot) pilot->SetEnabled(false);
    if (input) input->SetEnabled(true);
    return true;
  }
  std::vector<bike::RoutePoint> route = LevelRoute(game::BikeModeManager::instance->currentLevel);
  // This test comes before the input is disabled, so a refused request leaves the player in
  // control.
  if (route.size() < 2) {
    engine::Log::Warning("autopilot: the bike level has no path to ride");
    return false;
  }
  if (input) input->SetEnabled(false);
  if (!pilot) pilot = &b->AddComponent<bike::BikeAutopilot>();
  pilot->SetRoute(std::move(route));
  pilot->SetEnabled(true);
  return true;
}

bool BikeAutopilotOn() {
  engine::GameObject* b = BikeInPlay();
  auto* pilot = b ? b->GetComponent<bike::BikeAutopilot>() : nullptr;
  return pilot && pilot->enabled();
}

}  // namespace content
