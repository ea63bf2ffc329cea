/*
 * Each time it is switched on, this launcher replaces the course scene with a new copy, turns on
 * the stored level's course and then has the manager place the car.
 */
#include "game/modes/open_world/level_data_parking_script.h"

#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/parking_leveldata.h"
#include "game/shell/saved_keys.h"

namespace game {

TR_DEFINE_COMPONENT(LevelDataParkingScript) {}

void LevelDataParkingScript::OnEnable() {
  StartRoutine(LoadCourses());
}

void LevelDataParkingScript::OnDisable() {
  gameObject().SetActive(false);
}

engine::Routine LevelDataParkingScript::LoadCourses() {
  auto& scenes = engine::Engine::Current().Scenes();
  // A fresh copy each time: the old one goes first, so two never stand together.
  if (scenes.GetSceneByName(kCourseScene)) {
    auto unload = scenes.UnloadSceneAsync(kCourseScene);
    // Awaited so that the search for ParkingLeveldata further down cannot come upon the old copy.
    if (unload) co_await unload;
  }
  auto load = scenes.LoadSceneAsync(kCourseScene, engine::LoadSceneMode::Additive);
  // Without a load the car is not placed, just as at the two error exits below.
  if (!load) co_return;
  co_await load;
  parkinglevelsdata = engine::Engine::Current().FindObjectOfType<ParkingLeveldata>(true);
  if (!parkinglevelsdata) {
    engine::Log::Error("LevelDataParkingScript: no ParkingLeveldata in the scene ParkingLevelNu");
    co_return;
  }
  const int m = engine::PlayerPrefs::GetInt(keys::kParkingLevelNu);
  const auto& courses = parkinglevelsdata->ParkingLevels;
  if (m < 0 || m >= static_cast<int>(courses.size()) || !courses[static_cast<size_t>(m)]) {
    engine::Log::Error("LevelDataParkingScript: no parking course " + std::to_string(m));
    co_return;
  }
  courses[static_cast<size_t>(m)]->SetActive(true);
  // Comes last, so the car is put down only once its course is on.
  if (gameManagerOpenWorld) gameManagerOpenWorld->settingCarPositonFor_ParkingLevels();
}

}  // namespace game
