#include <gtest/gtest.h>

#include <cstdio>

#include "bike_test_support.h"
#include "content/autopilot/autopilot_switch.h"
#include "engine/core/time.h"
#include "game/menu/main_menu_test_support.h"

namespace {

// Where a player starts: the menu, bike open, every level unlocked. Level 0,
// the training yard, is what BIKE LEVELS opens for a player who has ridden
// nothing yet; the others are picked from the level's own level select.
struct MenuRide : MenuHost {
  game::BikeModeManager& M() { return *game::BikeModeManager::instance; }
  engine::GameObject& Bike() { return *M().Player; }

  void RideFromTheMenu(int level) {
    Returning().Saved("RaceModeLock", 1).Saved("UnlockedBikeModes", content::kBikeLevelCount - 1);
    Saved("CurrentLevel", 0);
    StartMenu();
    Press("PlayBTN");
    Press("BikeButton");
    Press("BikeLevelsButton");
    host->Wait(2.5f);
    ASSERT_EQ(ActiveSceneName(), "BikeMode");
    host->Wait(1.2f);  // past the level's loading overlay
    if (level > 0) {
      Press("IntroLevelsButton");
      Press("BikeLevel" + std::to_string(level));
      host->Wait(1.5f);
    }
    ASSERT_EQ(M().currentLevel, level);
    Press("SkipButton");
    host->Frames(1);
    ASSERT_TRUE(content::SetAutopilot(true));
  }
};

class BikeLevelFromTheMenu : public ::testing::TestWithParam<int> {};

// Rides a bike level from the menu's BIKE LEVELS and the level select to the
// finish, with qa's autopilot along the level's path. A clean line through
// every level finishes it without a fall or a throw, and pays its first clear.
TEST_P(BikeLevelFromTheMenu, TheAutopilotFinishesTheLevelAndItPays) {
  const int level = GetParam();
  MenuRide s;
  s.RideFromTheMenu(level);
  if (HasFatalFailure()) return;
  auto& path = *s.Bike().GetComponent<game::BikeColliderController>();
  auto& bike = *s.Bike().GetComponent<bike::BikeController>();
  const float start = engine::Time::time();
  float ridden = 0;
  while (!s.M().GameFinished && ridden < 150) {
    s.host->Wait(0.5f);
    ridden += 0.5f;
  }
  const float seconds = engine::Time::time() - start;
  std::printf("bike level %2d: %s in %5.1f s, %d respawns, %d throws, path point %d of %zu\n",
              level, s.M().GameFinished ? "finished" : "NOT FINISHED", seconds, path.respawns(),
              bike.crashes(), path.counter, path.path.size());
  ASSERT_TRUE(s.M().GameFinished) << "level " << level;
  EXPECT_EQ(path.respawns(), 0) << "level " << level;
  EXPECT_EQ(bike.crashes(), 0) << "level " << level;
  const int coins = s.Coins();
  s.host->Wait(3.1f);
  EXPECT_TRUE(s.Shown("MissionCompletePanel"));
  EXPECT_EQ(s.Coins(), coins + s.M().LevelPay.at(static_cast<size_t>(level)));
}

INSTANTIATE_TEST_SUITE_P(EveryBikeLevel, BikeLevelFromTheMenu,
                         ::testing::Range(0, content::kBikeLevelCount));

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
