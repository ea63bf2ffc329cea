/*
 * Tells whether a derby level file can be played. The rules table covers needs that hold for a
 * file by itself, such as names and number ranges, while the check compares parts of the file that
 * depend on the opponent count.
 */
#include "content/derby/derby_levels.h"

#include <fmt/format.h>

namespace content::derby {

const levels::LevelRules& DerbyLevelRules() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const levels::LevelRules kRules = [] {
    levels::LevelRules r;
    r.zoneNames = {"ArenaExit"};
    r.propComponents = {"DestroyingAiCars"};
    r.requiredChains = {"spawnPoint", "HealthSpawnPoint", "waypoints0"};
    r.settingRanges = {{"totalAICars", {0, kMaxOpponents}}, {"LevelTimer", {30, 600}},
                       {"respawningTime", {1, 120}},        {"Aispeed", {10, 150}},
                       {"nextwaypoinypassRadius", {1, 30}}, {"opponentDecreasingValue", {1, 100}}};
    return r;
  }();
  return kRules;
}

std::string DerbyLevelStem(int level) {
  return fmt::format("derby_{:02}", level);
}

std::vector<std::string> CheckDerbyLevel(const levels::LevelFile& level) {
  std::vector<std::string> problems;
  const int opponents = static_cast<int>(level.settings.Number("totalAICars", 0));
  const auto starts = level.Chain("spawnPoint").size();
  // The player takes a start too, so 8 opponents need 9.
  if (starts < static_cast<size_t>(opponents) + 1)
    problems.push_back(fmt::format("chains.spawnPoint: {} starts for the player and {} opponents",
                                   starts, opponents));
  // Routes count from 0: 3 opponents need waypoints0 to waypoints2, each with two points or more.
  for (int i = 0; i < opponents; ++i)
    if (level.Chain(fmt::format("waypoints{}", i)).size() < 2)
      problems.push_back(fmt::format("chains.waypoints{}: opponent {} has no route", i, i));
  const std::string arena = level.settings.Text("arena", "");
  if (arena != "bowl" && arena != "carpark" && arena != "platform")
    problems.push_back("settings.arena: one of bowl, carpark, platform");
  return problems;
}

}  // namespace content::derby
