#pragma once

#include <string>
#include <vector>

#include "content/levels/level_file.h"
#include "content/levels/level_rules.h"
#include "engine/core/engine.h"

namespace game {
class GameManagerOpenWorld;
}

namespace content::open_world {

// Level folders of the two mission series.
inline constexpr const char* kDriftFolder = "drift";
inline constexpr const char* kParkingFolder = "parking";

// What every drift and every parking course must hold.
const levels::LevelRules& DriftRules();
const levels::LevelRules& ParkingRules();

// The courses of a series, in level order; a file that does not load is
// left out (the loader logs why).
std::vector<levels::LevelFile> LoadCourses(const char* folder);

// A course's target time in seconds, from its line and (drift) its target.
float CourseParSeconds(const levels::LevelFile& level, bool drift);

// The launchers of both series in the city, wired to the controller.
void BuildMissionLaunchers(engine::Scene& scene, game::GameManagerOpenWorld& gm);

// The scenes "DriftLevelNu" and "ParkingLevelNu": every course of the
// series, hidden until its level is played.
void BuildDriftCoursesScene(engine::Scene& scene);
void BuildParkingCoursesScene(engine::Scene& scene);

}  // namespace content::open_world
