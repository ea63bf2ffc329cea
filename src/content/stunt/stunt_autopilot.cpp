#include "content/stunt/stunt_autopilot.h"

#include "content/stunt/stunt_levels.h"
#include "content/stunt/stunt_loop_hold.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/modes/stunt/ingame_manager.h"

namespace content {

namespace lv = content::levels;

std::vector<vehicle::AutopilotPoint> StuntAutopilotRoute(const lv::LevelFile& level) {
  std::vector<vehicle::AutopilotPoint> route;
  for (const auto& p : level.Chain("autopilot"))
    route.push_back({p.pose.position, p.speed.value_or(80), p.params.Number("handbrake", 0) > 0,
                     p.params.Number("nitro", 1) > 0});
  return route;
}

namespace {

engine::GameObject* CarInPlay() {
  game::IngameManager* gm = game::IngameManager::gm.Get();
  return gm && gm->Player ? gm->Player.Get() : nullptr;
}

std::string LevelStem() {
  const int n = game::IngameManager::gm->currentLevel;
  return game::IngameManager::StuntMode_New_Bool ? HurdleLevelStem(n) : MegaRampLevelStem(n);
}

}  // namespace

bool SetStuntAutopilot(bool on) {
  engine::GameObject* car = CarInPlay();
  if (!car) {
    engine::Log::Warning("autopilot: no stunt car in play");
    return false;
  }
  auto* pilot = car->GetComponent<vehicle::Autopilot>();
  if (!on) {
    if (pilot) pilot->SetEnabled(false);
    return true;
  }
  const lv::LoadResult loaded = lv::LoadLevelFile(lv::LevelPath("stunt", LevelStem()));
  if (!loaded || loaded.level->Chain("autopilot").size() < 2) {
    engine::Log::Warningf("autopilot: level {} has no line to drive", LevelStem());
    return false;
  }
  if (!pilot) pilot = &car->AddComponent<vehicle::Autopilot>();
  // After the autopilot, so its hold on the wheel in a loop has the last word.
  if (!car->GetComponent<StuntLoopHold>()) car->AddComponent<StuntLoopHold>();
  pilot->SetRoute(StuntAutopilotRoute(*loaded.level), false);
  pilot->SetEnabled(true);
  pilot->PickUpLine();
  return true;
}

bool StuntAutopilotOn() {
  engine::GameObject* car = CarInPlay();
  auto* pilot = car ? car->GetComponent<vehicle::Autopilot>() : nullptr;
  return pilot && pilot->enabled();
}

}  // namespace content
