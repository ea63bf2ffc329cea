#pragma once

#include <string>

#include "engine/core/engine.h"

namespace game {

class DriftingLevelData;
class GameManagerOpenWorld;

// A drift level's launcher in the city: where the car starts and where the
// camera looks from at the finish. Enabling it brings in the drift course
// scene (once) and places the car on the level's course.
class LevelDataDrift : public engine::Component {
  TR_COMPONENT(LevelDataDrift, engine::Component)
 public:
  static constexpr const char* kCourseScene = "DriftLevelNu";

  engine::Ref<engine::GameObject> SpawnPoint;
  engine::Ref<engine::GameObject> finishCameraTargetPosition;
  engine::Ref<GameManagerOpenWorld> gameManagerOpenWorld;
  engine::Ref<DriftingLevelData> driftinglevelsdata;
  std::string Level;
  int LevelNu = 0;
  // The course's target time in seconds, from its length; 0 for none. Over
  // it the mission goes on: it only shows on the goal panel.
  float parSeconds = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine LoadCourses();
  void Continue();
};

}  // namespace game
