#pragma once

#include <optional>
#include <vector>

#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "content/levels/level_rules.h"
#include "engine/core/game_object.h"
#include "game/shell/level_data_script.h"

namespace content {

// Bike levels 0 to 10, one file each: assets/levels/bike/bike_NN.json.
inline constexpr int kBikeLevelCount = 11;

// What every bike level must hold.
const levels::LevelRules& BikeLevelRules();
// The bike a level gives ("bike" setting), checked against the bike list.
int LevelBike(const levels::LevelFile& level);

// Builds one level below `root` and its level data: the path of points with
// a checkpoint marker at each point after the first, the see-saws, the
// respawn and finish zones.
game::LevelDataScript& BuildBikeLevel(engine::GameObject& root, const levels::LevelFile& level);

// The level kit shared by the bike scenes: see-saw props and zone looks.
const levels::LevelBuildKit& BikeBuildKit();

}  // namespace content
