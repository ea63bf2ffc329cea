#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/levels/level_file.h"

namespace content::levels {

// What one mode's levels must hold. Each mode's content states its rules;
// the level-file test checks every file of the mode against them.
struct LevelRules {
  std::set<std::string, std::less<>> zoneNames;       // names the game reacts to
  std::set<std::string, std::less<>> propComponents;  // components the mode can build
  std::set<std::string, std::less<>> looks;           // empty: the palette's looks
  std::vector<std::string> requiredPoses;
  std::vector<std::string> requiredChains;  // each needs at least two points
  std::map<std::string, std::pair<float, float>, std::less<>> settingRanges;
  // Poses that must stand above a solid piece (within `maxDropToTrack`).
  std::vector<std::string> posesAboveTrack;
  float maxDropToTrack = 6.0f;
};

// Every problem found, each as "field: why"; empty when the level is sound.
std::vector<std::string> CheckLevel(const LevelFile& level, const LevelRules& rules);

// Reads a level and holds it to its mode's rules: a file that parses but
// breaks one (a race without its spawn points, a chain left empty) is
// refused with its first problem and logged, as a file that does not parse.
LoadResult LoadLevelFile(const std::filesystem::path& path, const LevelRules& rules);

// True when a solid piece lies under `position` no more than maxDrop below.
bool StandsAboveTrack(const LevelFile& level, const engine::Vector3& position, float maxDrop);

}  // namespace content::levels
