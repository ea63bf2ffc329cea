#pragma once

#include <string_view>
#include <vector>

#include "content/levels/level_file.h"
#include "engine/core/engine.h"

namespace game {
class RaceGameManager_In_OpenWorld;
}

// The pieces the two race scenes are assembled from.
namespace content::open_world_race {

// The player's cars (every garage car, with the race scripts, lamps, nitro
// flame and light trails) and the opponents' cars (lit at night).
std::vector<engine::Prefab> RacePlayerCars();
std::vector<engine::Prefab> RaceOpponentCars(bool night);

// The series' level files, in level order; a refused file is logged and left out.
std::vector<levels::LevelFile> LoadSeries(std::string_view folder);

// Every level of the series as an inactive level object under a
// RaceLevelDataHolder, with the player's start places on the controller.
void BuildRaceLevels(engine::Scene& scene, game::RaceGameManager_In_OpenWorld& gm,
                     const std::vector<levels::LevelFile>& series);

// The driving buttons, nitro and gauge, start banner, pause, win, loss and
// loading panels, wired to the controller.
void BuildRaceHud(engine::Scene& scene, game::RaceGameManager_In_OpenWorld& gm);

// Name of the player's line of a level object, for the autopilot.
inline constexpr const char* kPlayerLine = "PlayerLine";

}  // namespace content::open_world_race
