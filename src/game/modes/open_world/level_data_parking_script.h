#pragma once

#include <string>

#include "engine/core/engine.h"

namespace game {

class GameManagerOpenWorld;
class ParkingLeveldata;

// A parking level's launcher in the city. Enabling it loads the parking
// course scene on top of the city and places the car.
class LevelDataParkingScript : public engine::Component {
  TR_COMPONENT(LevelDataParkingScript, engine::Component)
 public:
  static constexpr const char* kCourseScene = "ParkingLevelNu";

  engine::Ref<engine::GameObject> SpawnPoint;
  engine::Ref<engine::GameObject> finishCameraTargetPosition;
  engine::Ref<GameManagerOpenWorld> gameManagerOpenWorld;
  engine::Ref<ParkingLeveldata> parkinglevelsdata;
  std::string Level;
  int LevelNu = 0;
  // The course's target time in seconds, from its length; 0 for none. Over
  // it the mission goes on: it only shows on the goal panel.
  float parSeconds = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine LoadCourses();
};

}  // namespace game
