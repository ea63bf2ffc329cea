#include <gtest/gtest.h>

#include <cstdio>

#include "bike_test_support.h"
#include "content/autopilot/autopilot_switch.h"
#include "engine/core/time.h"

namespace {

// Rides every bike level with the bike's autopilot, as a player would from
// the skip button to the finish zone, and reports the time and respawns. A
// clean line through every level finishes it without a fall or a throw.
TEST(BikeLevelRide, TheAutopilotFinishesEveryLevel) {
  for (int level = 0; level < content::kBikeLevelCount; ++level) {
    BikeHost s;
    app::GameHost& game = s.StartLevel(level);
    ASSERT_EQ(s.M().currentLevel, level);
    s.Call("SkipBtn");
    s.Autopilot();
    const float start = engine::Time::time();
    float ridden = 0;
    while (!s.M().GameFinished && ridden < 150) {
      game.Wait(0.5f);
      ridden += 0.5f;
    }
    const float seconds = engine::Time::time() - start;
    std::printf("bike level %2d: %s in %5.1f s, %d respawns, %d throws, path point %d of %zu\n",
                level, s.M().GameFinished ? "finished" : "NOT FINISHED", seconds,
                s.Path().respawns(), s.Bike().crashes(), s.Path().counter, s.Path().path.size());
    EXPECT_TRUE(s.M().GameFinished) << "level " << level;
    EXPECT_EQ(s.Path().respawns(), 0) << "level " << level;
    EXPECT_EQ(s.Bike().crashes(), 0) << "level " << level;
  }
}

}  // namespace

namespace {

// qa's `autopilot on` rides the bike level in play to its finish.
TEST(BikeLevelRide, TheSwitchHandsTheBikeToTheAutopilotAndBack) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(2);
  s.Call("SkipBtn");
  ASSERT_TRUE(content::SetAutopilot(true));
  float ridden = 0;
  while (!s.M().GameFinished && ridden < 120) {
    game.Wait(0.5f);
    ridden += 0.5f;
  }
  EXPECT_TRUE(s.M().GameFinished);
  EXPECT_FALSE(content::SetAutopilot(true));  // nothing left to ride
}

}  // namespace
