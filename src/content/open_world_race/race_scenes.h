#pragma once

#include <string_view>

#include "content/levels/level_rules.h"
#include "engine/core/scene_manager.h"

namespace game {
class GameManagerOpenWorld;
}

namespace content {

// "NightRaceTrack": the night race series through a lit city.
void BuildNightRaceTrackScene(engine::Scene& scene);
// "Day TimeGreenLand": the day race series in open country.
void BuildDayTimeGreenLandScene(engine::Scene& scene);

namespace open_world_race {

// The level folders of the two series (assets/levels/<folder>/).
inline constexpr std::string_view kNightFolder = "night_race";
inline constexpr std::string_view kDayFolder = "day_race";
// Opponents a level may field, and the opponent templates there are.
inline constexpr int kMaxOpponents = 3;
inline constexpr int kOpponentTemplates = 4;

// What a race course file must hold.
levels::LevelRules RaceLevelRules();

// The city's night race launchers (one a night level) and the number of day
// levels, on the open world's controller.
void BuildRaceLaunchers(engine::Scene& scene, game::GameManagerOpenWorld& gm);

}  // namespace open_world_race

}  // namespace content
