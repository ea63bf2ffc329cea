#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "kits/vehicle/autopilot.h"

namespace vehicle {
class WaypointsContainer;
}

namespace game {

// One race level's data, on the level's object below the race controller.
class LevelDataRaceModeScript : public engine::Component {
  TR_COMPONENT(LevelDataRaceModeScript, engine::Component)
 public:
  // Entry 0: the player's start; entry i + 1: the start of opponent i.
  std::vector<engine::Ref<engine::GameObject>> spawnPoint;
  int totalAICars = 0;
  // Entry i: the route of opponent i.
  std::vector<engine::Ref<vehicle::WaypointsContainer>> waypoints;
  // Parent of the player's checkpoint chain.
  engine::Ref<engine::GameObject> checkpoints;
  // Where the vehicle camera is parked by LevelFinished.
  engine::Ref<engine::GameObject> finishCameraTargetPosition;
  float LevelTimer = 120;  // seconds
  // Laps of the checkpoint chain a car drives before the finish counts it.
  int laps = 1;
  // The fast line round the track, for a computer driving the player's car.
  std::vector<vehicle::AutopilotPoint> racingLine;
  bool racingLineClosed = false;

  // The checkpoints of one lap, in course order (the active objects below
  // `checkpoints`, depth first).
  std::vector<engine::Ref<engine::GameObject>> Gates() const;
};

}  // namespace game
