/*
 * Loads the bike levels and the car_free park through the level loader and checks that they can be
 * played. One test walks the bike levels by index, applies the bike rules and then looks at zones,
 * start and path. Another damages copies of a good level to show that the rules refuse them.
 */
#include <gtest/gtest.h>

#include "content/bike/bike_catalog.h"
#include "content/bike/bike_levels.h"
#include "content/levels/level_file.h"
#include "content/levels/level_rules.h"

namespace {

using namespace content;

TEST(BikeLevelFiles, EveryFileLoadsAndHoldsWhatABikeLevelNeeds) {
  const auto files = levels::LevelFiles("bike");
  ASSERT_EQ(static_cast<int>(files.size()), kBikeLevelCount);
  for (int i = 0; i < kBikeLevelCount; ++i) {
    // The index is padded to two digits, so level 3 is bike_03. Together with the count above,
    // this requires numbering from 0 without gaps.
    const auto path = levels::LevelPath("bike", fmt::format("bike_{:02d}", i));
    const auto loaded = levels::LoadLevelFile(path);
    // Stops the test on failure, since the level is dereferenced next.
    ASSERT_TRUE(loaded) << path << ": " << loaded.error->Message();
    const levels::LevelFile& level = *loaded.level;
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(levels::CheckLevel(level, BikeLevelRules()).empty())
        << path << ": " << levels::CheckLevel(level, BikeLevelRules()).front();
    // A finish to reach and a respawn zone under the course.
    int finishes = 0, falls = 0;
    for (const auto& z : level.zones) {
      finishes += z.tag == "finish";
      falls += z.tag == "collider";
    }
    EXPECT_EQ(finishes, 1) << path;
    EXPECT_GE(falls, 1) << path;
    // The first path point lies next to the start, so a respawn before any
    // checkpoint is a respawn at the start.
    const auto& points = level.Chain("checkpoints");
    const levels::Pose* spawn = level.FindPose("spawnPoint");
    ASSERT_NE(spawn, nullptr);
    EXPECT_LT(glm::distance(points.front().pose.position, spawn->position), kBikeReach) << path;
    for (size_t p = 0; p < points.size(); ++p)
      EXPECT_TRUE(points[p].speed.has_value()) << path << " point " << p;
  }
}

TEST(BikeLevelFiles, TheRulesRefuseALevelWithoutItsPathOrWithAnUnknownBike) {
  const auto good = levels::LoadLevelFile(levels::LevelPath("bike", "bike_00"));
  ASSERT_TRUE(good);
  // Each case damages its own copy, so a refusal can only come from that one change.
  levels::LevelFile noPath = *good.level;
  noPath.chains.erase("checkpoints");
  EXPECT_FALSE(levels::CheckLevel(noPath, BikeLevelRules()).empty());
  levels::LevelFile badBike = *good.level;
  badBike.settings.numbers["bike"] = 9;
  EXPECT_FALSE(levels::CheckLevel(badBike, BikeLevelRules()).empty());
  // A bike number outside the list falls back to bike 0.
  EXPECT_EQ(LevelBike(badBike), 0);
}

TEST(CarFreePark, TheParkFileLoadsWithItsSpawnOnTheGround) {
  const auto park = levels::LoadLevelFile(levels::LevelPath("car_free", "park"));
  ASSERT_TRUE(park) << park.error->Message();
  const levels::Pose* spawn = park.level->FindPose("carSpawnPoint");
  ASSERT_NE(spawn, nullptr);
  EXPECT_TRUE(levels::StandsAboveTrack(*park.level, spawn->position, 1));
}

}  // namespace
