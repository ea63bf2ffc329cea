#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace vehicle {
class WaypointsContainer;
}

namespace game {

// One race level of a race scene: its opponents, their start places and
// routes, its checkpoints and its finish line.
class RaceLevelData_OpenWorld : public engine::Component {
  TR_COMPONENT(RaceLevelData_OpenWorld, engine::Component)
 public:
  bool MultipleAI_Car_Race = false;
  int AI_CarNu_For_Race = 0;
  engine::Ref<engine::GameObject> spawnPoint;
  std::vector<int> AI_CarNu_For_Race_array;
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;
  std::vector<engine::Ref<vehicle::WaypointsContainer>> waypointsContainer;
  engine::Ref<engine::GameObject> FinishLine;

  // The level's own course: its checkpoints in order over every lap (a lap's
  // places repeat, numbered on), the laps, where on their routes the
  // opponents set off, and the top speed of the opponents' engines.
  std::vector<engine::Ref<engine::GameObject>> checkpoints;
  int laps = 1;
  int startWaypoint = 0;
  int startLap = 0;
  float opponentCarTop = 200;  // km/h
};

}  // namespace game
