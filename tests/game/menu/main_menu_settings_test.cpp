/*
 * Works the driver, settings and exit panels through their buttons, sliders and the back key, and
 * compares what is shown with what is saved or set in the engine. Saves are written through
 * MenuHost before StartMenu, so the menu opens with them in effect. Within a test the steps build
 * on each other: the index, coins or open panel left by one press is the starting point of the
 * next, so their order matters. Audio volumes and the quality level are read from the engine's
 * static functions, not from the host.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/graphics/quality_settings.h"
#include "game/menu/menu_drivers.h"
#include "game/menu/menu_settings.h"
#include "main_menu_test_support.h"

namespace {

// Returns the index of the one active character, or -2 when none or several are active. With 1 and
// 3 both active, shown ends as 3 but count is 2, so the result is -2, which matches no expected
// index.
int ShownCharacter(game::MenuDrivers& m) {
  int shown = -1, count = 0;
  for (size_t i = 0; i < m.characters.size(); ++i)
    if (m.characters[i]->activeSelf()) {
      shown = static_cast<int>(i);
      ++count;
    }
  return count == 1 ? shown : -2;
}

TEST(MainMenuSettings, CharacterBrowsingWrapsAndSavesTheCharacterOnShow) {
  MenuHost s;
  s.Returning().Saved("Char0", 1);
  s.StartMenu();
  game::MenuDrivers& m = s.Menu().PanelController<game::MenuDrivers>();
  s.Press("DriversButton");
  EXPECT_TRUE(s.Shown("CharacterPanel"));
  EXPECT_TRUE(s.Shown("charPlayBtn"));
  // One step back from index 0 wraps to 3, the last of the four drivers.
  s.Press("CharPrevious");
  EXPECT_EQ(m.charIndex, 3);
  EXPECT_EQ(ShownCharacter(m), 3);
  EXPECT_EQ(s.Int("SelectedCharacter"), 3);  // locked, and saved all the same
  EXPECT_FALSE(s.Shown("charPlayBtn"));
  EXPECT_TRUE(s.Shown("charBuyBtn"));
  EXPECT_TRUE(s.Shown("charWatchVideobutton"));
  // The step forward from 3 wraps to 0 again, and two more steps reach 2.
  s.Press("CharNext");
  EXPECT_EQ(m.charIndex, 0);
  EXPECT_EQ(ShownCharacter(m), 0);
  EXPECT_EQ(s.Int("SelectedCharacter"), 0);
  s.Press("CharNext");
  s.Press("CharNext");
  EXPECT_EQ(s.Int("SelectedCharacter"), 2);
  EXPECT_EQ(ShownCharacter(m), 2);
}

TEST(MainMenuSettings, ExactlyAThousandCoinsBuyADriverAndFewerOpenTheCoinOffer) {
  MenuHost s;
  // Exactly the price of one driver: 1000 - 1000 leaves 0, so the purchase must accept an equal
  // amount and not only a larger one.
  s.Returning().Saved("TotalPoints", 1000).Saved("Char0", 1);
  s.StartMenu();
  s.Press("DriversButton");
  s.Press("CharNext");
  s.Press("charBuyBtn");
  EXPECT_EQ(s.Int("Char1"), 1);
  EXPECT_EQ(s.Coins(), 0);
  EXPECT_EQ(s.Label("TotalCoins3"), "0");
  EXPECT_TRUE(s.Shown("charPlayBtn"));
  EXPECT_FALSE(s.Shown("charBuyBtn"));

  // The purse is now empty, so this purchase has to open the offer without unlocking the driver or
  // taking the coins below 0.
  s.Press("CharNext");
  s.Press("charBuyBtn");
  EXPECT_TRUE(s.Shown("notEnoughcashChar"));
  EXPECT_EQ(s.Int("Char2"), 0);
  EXPECT_EQ(s.Coins(), 0);
  s.Press("CashCloseButton");
  EXPECT_FALSE(s.Shown("notEnoughcashChar"));

  // Selecting keeps the driver on show and goes back to the main panel.
  s.Press("CharPrevious");
  // One step back from driver 2 is driver 1, bought above, so the select button is there to press.
  s.Press("charPlayBtn");
  EXPECT_EQ(s.Int("SelectedCharacter"), 1);
  EXPECT_TRUE(s.Shown("MainMenuPanel"));
  EXPECT_FALSE(s.Shown("CharacterPanel"));
}

// Ticks and icons show one scheme, the saved one: at start and after each button.
TEST(MainMenuSettings, TheSchemeTicksAndIconsFollowTheSavedScheme) {
  MenuHost s;
  // Starts from scheme 2 and not 0, so the first check shows that the saved value was read.
  s.Returning().Saved("Controls", 2);
  s.StartMenu();
  game::MainMenuManager& m = s.Menu();
  game::MenuSettings& settings = m.PanelController<game::MenuSettings>();
  // Schemes are numbered in the order of ticks: 0 arrows, 1 steering, 2 tilt. Each tick is
  // compared both ways, so a second tick left on fails as surely as a missing one.
  auto expectShown = [&](int scheme) {
    const char* const ticks[] = {"arrowtick", "steeringTick", "tiltTick"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Shown(ticks[i]), i == scheme) << ticks[i];
    EXPECT_EQ(settings.ButtonsControlIMG->picture,
              scheme == 0 ? settings.ButtonsSelected : settings.ButtonsUnselected);
    EXPECT_EQ(settings.SteeringControlsIMG->picture,
              scheme == 1 ? settings.SteeringSelected : settings.SteeringUnselected);
    EXPECT_EQ(settings.TiltControlsIMG->picture,
              scheme == 2 ? settings.TiltSelected : settings.TiltUnselected);
  };
  s.Press("SettingsButton");
  {
    SCOPED_TRACE("at start");
    expectShown(2);
  }
  struct Case {
    const char* button;
    int controls;
  };
  // The order takes the scheme from 2 to 1, then 0, then 2, so every press has to change something
  // and none can pass on the state left before it.
  for (const Case c :
       {Case{"SteeringControls", 1}, Case{"ButtonsControl", 0}, Case{"TiltControls", 2}}) {
    SCOPED_TRACE(c.button);
    s.Press(c.button);
    EXPECT_EQ(s.Int("Controls"), c.controls);
    expectShown(c.controls);
  }
}

TEST(MainMenuSettings, EachVolumeSliderSavesItsOwnKeyAndTurnsDownOnlyItsOwnSounds) {
  struct Case {
    const char* slider;
    const char* key;
    // own reads the volume this slider must move, other the one that must stay at 1.
    float (*own)();
    float (*other)();
  };
  for (const Case c : {Case{"music", "MusicValue", engine::AudioListener::musicVolume,
                            engine::AudioListener::soundVolume},
                       Case{"sound", "SoundValue", engine::AudioListener::soundVolume,
                            engine::AudioListener::musicVolume}}) {
    SCOPED_TRACE(c.slider);
    MenuHost s;
    s.Returning();
    app::GameHost& game = s.StartMenu();
    s.Press("SettingsButton");
    ASSERT_TRUE(game.SetSlider(c.slider, 0).ok);
    EXPECT_FALSE(engine::AudioListener::pause());  // the other sounds play on
    EXPECT_EQ(c.own(), 0);
    EXPECT_EQ(c.other(), 1);
    // The fallback of -1 tells a saved 0 from a key that was never written.
    EXPECT_FLOAT_EQ(s.Store().GetFloat(c.key, -1), 0);
    ASSERT_TRUE(game.SetSlider(c.slider, 0.6f).ok);
    EXPECT_FLOAT_EQ(c.own(), 0.6f);
    EXPECT_FLOAT_EQ(s.Store().GetFloat(c.key), 0.6f);
    // The overall volume stays at 1, so the slider acts on its own group and not on everything.
    EXPECT_EQ(engine::AudioListener::volume(), 1);
  }
}

TEST(MainMenuSettings, QualityStepsWrapAtBothEnds) {
  MenuHost s;
  s.StartMenu();
  s.Press("SettingsButton");
  struct Step {
    const char* button;
    const char* label;
    // The engine's level is not the menu's index: index 0 is HIGH at level 4, 1 is MEDIUM at level
    // 1 and 2 is LOW at level 0.
    int level;
  };
  // From index 0: back to 2 (low), forward to 0 (high), then 1 (medium).
  for (const Step st : {Step{"PrevQualityButton", "LOW", 0}, Step{"NextQualityButton", "HIGH", 4},
                        Step{"NextQualityButton", "MEDIUM", 1}, Step{"NextQualityButton", "LOW", 0},
                        Step{"NextQualityButton", "HIGH", 4}}) {
    s.Press(st.button);
    EXPECT_EQ(s.Label("quailtyText"), st.label);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), st.level);
  }
}

TEST(MainMenuSettings, TheBackKeyOpensAndClosesTheExitDialogueAndTheButtonsAnswerIt) {
  MenuHost s;
  app::GameHost& game = s.StartMenu();
  game.Back();
  EXPECT_TRUE(s.Shown("exitpanel"));
  EXPECT_TRUE(s.Shown("MainMenuPanel"));
  game.Back();  // a second press closes it, as No does
  EXPECT_FALSE(s.Shown("exitpanel"));
  EXPECT_TRUE(s.Shown("MainMenuPanel"));
  game.Back();
  s.Press("ExitNoButton");
  EXPECT_FALSE(s.Shown("exitpanel"));
  EXPECT_TRUE(s.Shown("MainMenuPanel"));

  // Opened by its button, the dialogue hides the main panel, which the back key above does not do.
  // Closing it with the back key must then bring the panel back.
  s.Press("ExitButton");
  EXPECT_TRUE(s.Shown("exitpanel"));
  EXPECT_FALSE(s.Shown("MainMenuPanel"));
  game.Back();
  EXPECT_FALSE(s.Shown("exitpanel"));
  EXPECT_TRUE(s.Shown("MainMenuPanel"));
  s.Press("ExitButton");
  // Checked before Yes is pressed, to show that opening the dialogue does not itself ask to quit.
  EXPECT_FALSE(game.engine().quitRequested());
  s.Press("ExitYesButton");
  EXPECT_TRUE(game.engine().quitRequested());
}

// In a panel the back key closes that panel, never stacking the dialogue on it.
TEST(MainMenuSettings, TheBackKeyClosesTheOpenPanelAndNoReturnsToTheViewThatWasOpen) {
  struct Case {
    const char* open;
    const char* panel;
  };
  for (const Case c : {Case{"SettingsButton", "settingPanel"},
                       Case{"DriversButton", "CharacterPanel"}, Case{"PaintTab", "PaintPanel"}}) {
    SCOPED_TRACE(c.open);
    MenuHost s;
    app::GameHost& game = s.Returning().StartMenu();
    s.Press(c.open);
    ASSERT_TRUE(s.Shown(c.panel));
    game.Back();
    EXPECT_FALSE(s.Shown(c.panel));
    // One press closes the panel and does nothing further; the dialogue must not come up with the
    // same press.
    EXPECT_FALSE(s.Shown("exitpanel"));
  }
  MenuHost s;
  app::GameHost& game = s.Saved("RaceModeLock", 1).StartMenu();
  s.Press("PlayBTN");
  s.Press("RaceButton");  // a level list over the mode selection
  ASSERT_TRUE(s.Shown("modeSelectionCarer"));
  // Each press takes off one layer: the level list first, then the mode selection under it.
  game.Back();
  EXPECT_TRUE(s.Shown("modeSelectionCarer"));
  game.Back();
  EXPECT_FALSE(s.Shown("modeSelectionCarer"));
  EXPECT_FALSE(s.Shown("exitpanel"));
  // The exit dialogue's No brings back what it hid and nothing more.
  s.Press("ExitButton");
  // The mode selection was open earlier in this test but not when the dialogue came up, so No must
  // leave it closed.
  s.Press("ExitNoButton");
  EXPECT_TRUE(s.Shown("MainMenuPanel"));
  EXPECT_FALSE(s.Shown("modeSelectionCarer"));
}

}  // namespace
