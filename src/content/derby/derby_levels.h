#pragma once

#include <string>
#include <vector>

#include "content/levels/level_file.h"
#include "content/levels/level_rules.h"

namespace content::derby {

// Level 0 is the warm-up a fresh "CurrentLevel" opens; the menu's list is 1 to 10.
inline constexpr int kDerbyLevelCount = 11;
// The most opponents any level fields: the scene makes that many templates.
inline constexpr int kMaxOpponents = 8;
inline constexpr char kLevelFolder[] = "derby";

// What every derby level file must hold.
const levels::LevelRules& DerbyLevelRules();
// "derby_00" ... "derby_10".
std::string DerbyLevelStem(int level);
// The problems of one file beyond the shared rules: a start, a route and
// a template for every opponent.
std::vector<std::string> CheckDerbyLevel(const levels::LevelFile& level);

}  // namespace content::derby
