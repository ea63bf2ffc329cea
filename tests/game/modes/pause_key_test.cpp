// P pauses every level the way a finger on its pause button would, and once
// paused it resumes.
#include <gtest/gtest.h>

#include "app/harness/game_host.h"
#include "engine/core/time.h"
#include "engine/input/key_code.h"

namespace {

bool PanelShown(app::GameHost& game) {
  return game.engine().Scenes().Find("PausePanel") != nullptr;
}

TEST(PauseKey, PPausesAndResumesEveryDrivingMode) {
  struct Case {
    const char* scene;
    float untilPlay;  // seconds of intro, countdown or lights before the HUD
  } cases[] = {
      {"Game", 30},     {"SecondMode", 14},     {"DerbyMode", 10},
      {"OpenWorld", 3}, {"NightRaceTrack", 10}, {"Day TimeGreenLand", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    app::GameHost game;
    ASSERT_TRUE(game.Start(c.scene).ok);
    game.Wait(c.untilPlay);
    ASSERT_FALSE(PanelShown(game));
    game.Key(engine::kPauseKey);
    EXPECT_TRUE(PanelShown(game));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    game.Key(engine::kPauseKey);
    EXPECT_FALSE(PanelShown(game));
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

}  // namespace
