#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "kits/vehicle/waypoints_container.h"

namespace game {

// One derby level's spawn points, routes and tuning, on the level's object.
class LevelDataDerbyModeScript : public engine::Component {
  TR_COMPONENT(LevelDataDerbyModeScript, engine::Component)
 public:
  // Entry 0 the player's start, entry i + 1 opponent i's.
  std::vector<engine::Ref<engine::GameObject>> spawnPoint;
  std::vector<engine::Ref<engine::GameObject>> HealthSpawnPoint;
  int totalAICars = 0;
  float LevelTimer = 120;  // seconds
  // Entry i: the route opponent i follows.
  std::vector<engine::Ref<vehicle::WaypointsContainer>> waypoints;
  int enviornmentno = 0;
  float respawningTime = 10;  // seconds before a new health pickup
  int Aispeed = 60;           // km/h
  int nextwaypoinypassRadius = 5;
  // Health a counted hit takes off each opponent here; 0 keeps each car's own.
  int opponentDecreasingValue = 0;
  // Opponents hunting the player at once; 0 lets every pick add a hunter.
  int maxHunters = 0;
};

}  // namespace game
