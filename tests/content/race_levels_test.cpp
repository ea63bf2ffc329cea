// The race level files: every one sound, and each a proper race track.
#include <gtest/gtest.h>

#include <set>

#include "content/levels/level_file.h"
#include "content/race/race_levels.h"

using namespace content::race;
using content::levels::LevelFile;

namespace {

// Each comparison adds 0 or 1. Only the start of the name has to match, so "Kerb" would also count
// a piece named "KerbLeft".
int Count(const LevelFile& level, std::string_view prefix) {
  int n = 0;
  for (const auto& p : level.pieces) n += p.name.starts_with(prefix);
  return n;
}

TEST(RaceLevels, EveryFileIsSoundAndATrackToRace) {
  EXPECT_EQ(content::levels::LevelFiles(kRaceFolder).size(), static_cast<size_t>(kRaceTrackCount));
  ASSERT_EQ(RaceLevels().size(), static_cast<size_t>(kRaceTrackCount + 1));
  std::set<std::string> themes;
  for (int n = 0; n < kRaceLevelCount; ++n) {
    SCOPED_TRACE(n);
    const auto& file = RaceLevels()[static_cast<size_t>(n)];
    // Entries are optional, so this must hold before the level is read.
    ASSERT_TRUE(file.has_value());
    const LevelFile& level = *file;
    for (const auto& problem : CheckLevel(level, RaceLevelRules())) ADD_FAILURE() << problem;
    // The set drops duplicates, so tracks may share a theme. A level without one adds an empty
    // string, which makes the comparison after the loop fail.
    themes.insert(level.settings.Text("theme", ""));
    const int opponents = OpponentCount(level);
    EXPECT_GE(opponents, 3);
    EXPECT_LE(opponents, kMaxOpponents);
    // The grid faces +Z: the cars are held there by freezing that axis.
    for (int i = 0; i <= opponents; ++i) {
      // Spots are numbered from 0 and there is one more than the opponents: 3 opponents need
      // spawnPoint0 to spawnPoint3.
      const auto* spot = level.FindPose("spawnPoint" + std::to_string(i));
      ASSERT_NE(spot, nullptr) << i;
      EXPECT_FLOAT_EQ(spot->rotation.y, 0) << i;
    }
    EXPECT_GE(level.Chain("checkpoints").size(), 10u);
    // A point's speed is optional in the file format, but here each autopilot point must carry its
    // own.
    for (const auto& p : level.Chain("autopilot")) EXPECT_TRUE(p.speed.has_value());
    EXPECT_GT(Count(level, "Kerb"), 0);
    EXPECT_GT(Count(level, "Barrier"), 0);
    EXPECT_EQ(Count(level, "GantryPost"), 2);
    // One box for each spawn spot, so 3 opponents make 4 boxes.
    EXPECT_EQ(Count(level, "GridBox"), opponents + 1);
    int boosters = 0, finishes = 0;
    for (const auto& z : level.zones) {
      boosters += z.name == "Booster";
      finishes += z.name == "Finish";
    }
    EXPECT_GE(boosters, 1);
    EXPECT_EQ(finishes, 1);
  }
  EXPECT_EQ(themes, (std::set<std::string>{"coast", "city", "mountain", "desert"}));
}

}  // namespace
