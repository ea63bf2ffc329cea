#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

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

// A level's pay follows what riding it takes: the length of its path, then
// each jump, see-saw and narrow plank on top.
TEST(BikeLevelPay, GrowsWithThePathAndEachObstacle) {
  levels::LevelFile level;
  for (float z : {0.0f, 60.0f, 100.0f}) {
    levels::ChainPoint p;
    p.pose.position = {0, 9, z};
    level.chains["checkpoints"].push_back(p);
  }
  const int path = BikeLevelPay(level);
  EXPECT_EQ(path, 300);  // 100 m
  levels::Piece track;
  track.size = {5, 1, 20};
  level.pieces.push_back(track);
  EXPECT_EQ(BikeLevelPay(level), path) << "a wide track piece is no obstacle";
  levels::Piece ramp;
  ramp.shape = engine::PrimitiveType::Wedge;
  level.pieces.push_back(ramp);
  const int jump = BikeLevelPay(level);
  EXPECT_EQ(jump, path + 150);
  levels::Piece plank = track;
  plank.size = {2.6f, 1, 12};
  level.pieces.push_back(plank);
  EXPECT_EQ(BikeLevelPay(level), 500);  // 510 to the nearest 50
  level.props.emplace_back();
  EXPECT_EQ(BikeLevelPay(level), 650);
  levels::LevelFile empty;
  EXPECT_EQ(BikeLevelPay(empty), 200) << "the least a level pays";
}

// Over the shipped levels: the training yard pays least, and the longest of
// the ramp levels more than it.
TEST(BikeLevelPay, TheShippedLevelsPayForTheirEffort) {
  std::vector<int> pay;
  for (int i = 0; i < kBikeLevelCount; ++i) {
    const auto loaded =
        levels::LoadLevelFile(levels::LevelPath("bike", fmt::format("bike_{:02d}", i)));
    ASSERT_TRUE(loaded);
    pay.push_back(BikeLevelPay(*loaded.level));
    std::printf("bike level %2d pays %d\n", i, pay.back());
    EXPECT_EQ(pay.back() % 50, 0);
    EXPECT_GE(pay.back(), 200);
    EXPECT_LE(pay.back(), 2000);
  }
  EXPECT_EQ(*std::min_element(pay.begin(), pay.end()), pay[0]);
  EXPECT_GT(pay[7], 2 * pay[0]);
}

TEST(CarFreePark, TheParkFileLoadsWithItsSpawnOnTheGround) {
  const auto park = levels::LoadLevelFile(levels::LevelPath("car_free", "park"));
  ASSERT_TRUE(park) << park.error->Message();
  const levels::Pose* spawn = park.level->FindPose("carSpawnPoint");
  ASSERT_NE(spawn, nullptr);
  EXPECT_TRUE(levels::StandsAboveTrack(*park.level, spawn->position, 1));
}

}  // namespace
