#pragma once

#include <optional>
#include <vector>

#include "content/levels/level_file.h"
#include "content/levels/level_rules.h"
#include "engine/core/game_object.h"
#include "kits/vehicle/autopilot.h"

namespace game {
class LevelDataRaceModeScript;
}

namespace content::race {

// The race levels by level number: the menu's buttons start levels 1 to 10
// (race1.json to race10.json); level 0, which no button starts, runs the
// first track too.
inline constexpr int kRaceLevelCount = 11;
inline constexpr int kRaceTrackCount = 10;
inline constexpr const char* kRaceFolder = "race";
inline constexpr int kMaxOpponents = 7;

// What every race level file must hold.
const levels::LevelRules& RaceLevelRules();

// The race level files parsed once, by level number; a refused or missing
// file leaves its slot empty (logged).
const std::vector<std::optional<levels::LevelFile>>& RaceLevels();

// Places the level's track below `levelObject` and fills its level data:
// the grid, the opponents' routes, the checkpoints, the finish camera, the
// timer and the racing line.
void BuildRaceLevel(engine::GameObject& levelObject, const levels::LevelFile& level,
                    game::LevelDataRaceModeScript& data);

// The level's racing line for the autopilot, with its target speeds.
std::vector<vehicle::AutopilotPoint> RacingLine(const levels::LevelFile& level);

// How many opponents the level's routes give.
int OpponentCount(const levels::LevelFile& level);

}  // namespace content::race
