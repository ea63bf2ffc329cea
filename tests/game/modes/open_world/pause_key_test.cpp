#include <gtest/gtest.h>

#include "bike_test_support.h"
#include "engine/core/time.h"
#include "engine/input/key_code.h"
#include "engine/ui/ui_system.h"

namespace {

// P taps the ride's pause button, and once paused its resume button, the way
// a finger would.
TEST(PauseKey, PTogglesThePauseOfEveryRide) {
  struct Case {
    const char* scene;
    const char* panel;
  };
  for (const Case& c : {Case{"BikeMode", "PausePanel"}, Case{"BikeFreeMode", "PausePanel"},
                        Case{"Scene Day Bike", "PausePanel"}, Case{"CarFreeMode", "pauseMenu"}}) {
    SCOPED_TRACE(c.scene);
    BikeHost s;
    app::GameHost& game = s.Saved("CurrentLevel", 2).Make();
    ASSERT_TRUE(game.Start(c.scene).ok);
    game.Wait(1.1f);
    if (std::string_view(c.scene) == "BikeMode") {
      // The opening view has no pause button to tap.
      game.Key(engine::kPauseKey);
      EXPECT_FALSE(s.Active(c.panel));
      EXPECT_EQ(engine::Time::timeScale(), 1);
      ASSERT_TRUE(game.Press("SkipButton").ok);
    }
    // Riding, the arrows and Enter bring up no focus over the HUD.
    for (auto k : {engine::KeyCode::UpArrow, engine::KeyCode::LeftArrow, engine::KeyCode::Return})
      game.Key(k);
    EXPECT_EQ(game.engine().Get<engine::UiSystem>().Focused(), nullptr);
    game.Key(engine::kPauseKey);
    EXPECT_TRUE(s.Active(c.panel));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    game.Key(engine::KeyCode::Tab);  // the paused panel takes the keys
    EXPECT_NE(game.engine().Get<engine::UiSystem>().Focused(), nullptr);
    game.Key(engine::kPauseKey);
    EXPECT_FALSE(s.Active(c.panel));
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

// A pause button under a loading screen is out of reach of the key too.
TEST(PauseKey, ACoveredPauseButtonIsNotTapped) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(2);
  ASSERT_TRUE(game.Press("SkipButton").ok);
  s.M().loadingScreen->SetActive(true);
  game.Key(engine::kPauseKey);
  EXPECT_FALSE(s.Active("PausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
