// P pauses every level the way a finger on its pause button would, and once
// paused it resumes; the paused panel is worked by keys alone, while the
// arrows drive as long as only the HUD is up.
#include <gtest/gtest.h>

#include <string>

#include "app/harness/game_host.h"
#include "engine/core/time.h"
#include "engine/input/key_code.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace {

using engine::KeyCode;

std::string Focused(app::GameHost& game) {
  const engine::Selectable* s = game.engine().Get<engine::UiSystem>().Focused();
  return s ? s->gameObject().name : "<none>";
}

bool TabTo(app::GameHost& game, const std::string& name) {
  for (int i = 0; i < 20 && Focused(game) != name; ++i) game.Key(KeyCode::Tab);
  return Focused(game) == name;
}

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
    // The arrows and Enter are the driver's: no focus comes up over the HUD.
    for (KeyCode k : {KeyCode::UpArrow, KeyCode::RightArrow, KeyCode::Return}) game.Key(k);
    EXPECT_EQ(Focused(game), "<none>");
    game.Key(engine::kPauseKey);
    EXPECT_TRUE(PanelShown(game));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    game.Key(engine::kPauseKey);
    EXPECT_FALSE(PanelShown(game));
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

TEST(PauseNavigation, APausedLevelResumesAndRestartsByKeysAlone) {
  struct Case {
    const char* scene;
    float untilPlay;  // seconds of intro, countdown or lights before the HUD
    const char* hud;  // an object of the HUD, to tell a reload
    const char* resume;
    const char* restart;
  } cases[] = {
      {"Game", 30, "CanvasMainPanel", "ResumeBtn", "PauseRestartBtn"},
      {"SecondMode", 14, "controlButtons", "ResumeBtn", "RestartBtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    app::GameHost game;
    ASSERT_TRUE(game.Start(c.scene).ok);
    game.Wait(c.untilPlay);
    // Driving: the arrows steer and bring up no focus over the HUD.
    for (KeyCode k : {KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::Return}) game.Key(k);
    EXPECT_EQ(Focused(game), "<none>");
    ASSERT_FALSE(PanelShown(game));

    game.Key(engine::kPauseKey);
    ASSERT_TRUE(PanelShown(game));
    game.Key(KeyCode::DownArrow);
    EXPECT_NE(Focused(game), "<none>");
    ASSERT_TRUE(TabTo(game, c.resume));
    game.Key(KeyCode::Return);
    EXPECT_FALSE(PanelShown(game));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Focused(game), "<none>");  // back to driving: no focus on the HUD

    game.Key(engine::kPauseKey);
    ASSERT_TRUE(PanelShown(game));
    EXPECT_NE(Focused(game), "<none>");  // a keyboard player sees it at once
    ASSERT_TRUE(TabTo(game, c.restart));
    const engine::Ref<engine::GameObject> before(game.engine().Scenes().FindAny(c.hud));
    ASSERT_TRUE(before);
    game.Key(KeyCode::Return);
    game.Wait(8);
    EXPECT_FALSE(before);  // the level was loaded afresh
    EXPECT_NE(game.engine().Scenes().FindAny(c.hud), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

}  // namespace
