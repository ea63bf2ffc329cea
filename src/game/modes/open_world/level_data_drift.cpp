/*
 * When switched on, this launcher makes sure the course scene is loaded, turns on the course of
 * the stored level and has the manager place the car. If the load does not start, or the scene's
 * data or the course is absent, it stops before the car is touched.
 */
#include "game/modes/open_world/level_data_drift.h"

#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "game/modes/open_world/drifting_level_data.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/shell/saved_keys.h"

namespace game {

TR_DEFINE_COMPONENT(LevelDataDrift) {}

void LevelDataDrift::OnEnable() {
  // The course scene is loaded once and kept for the following levels.
  if (engine::Engine::Current().Scenes().GetSceneByName(kCourseScene))
    Continue();
  else
    StartRoutine(LoadCourses());
}

void LevelDataDrift::OnDisable() {
  // Leaves the whole object off, so the level starts again only when that object is switched on.
  gameObject().SetActive(false);
}

engine::Routine LevelDataDrift::LoadCourses() {
  auto& scenes = engine::Engine::Current().Scenes();
  auto load = scenes.LoadSceneAsync(kCourseScene, engine::LoadSceneMode::Additive);
  if (!load) co_return;
  co_await load;
  Continue();
}

void LevelDataDrift::Continue() {
  driftinglevelsdata = engine::Engine::Current().FindObjectOfType<DriftingLevelData>(true);
  if (!driftinglevelsdata) {
    engine::Log::Error("LevelDataDrift: no DriftingLevelData in the scene DriftLevelNu");
    return;
  }
  // Read after any load has ended, so the number current at that moment picks the course.
  const int n = engine::PlayerPrefs::GetInt(keys::kDriftLevelNu);
  const auto& courses = driftinglevelsdata->DriftLevels;
  if (n < 0 || n >= static_cast<int>(courses.size()) || !courses[static_cast<size_t>(n)]) {
    engine::Log::Error("LevelDataDrift: no drift course " + std::to_string(n));
    return;
  }
  courses[static_cast<size_t>(n)]->SetActive(true);
  if (gameManagerOpenWorld) gameManagerOpenWorld->settingCarPositonFor_DriftLevels();
}

}  // namespace game
