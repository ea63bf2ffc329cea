/*
 * Checks how the menu unlocks its game modes and levels and how a launch travels from a button or
 * named call, through a loading panel, to its scene. Tests seed progress keys before the menu
 * starts, trigger the launch, then wait in two stages to bracket the moment of the change. The
 * ModeLaunchFlags values are static and outlive a host, so tests that check them set them after
 * the menu has started and before the launch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/device/screen.h"
#include "game/menu/menu_customization.h"
#include "game/menu/menu_modes.h"
#include "game/menu/modes_locks_handler.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "main_menu_test_support.h"

namespace {

using game::ModeLaunchFlags;

// The panel must exist and carry the handler, since the result is dereferenced. More than one
// panel has its own handler, so pass the name of the one under test.
game::ModesLocksHandler& Locks(MenuHost& s, const char* panel = "modeSelectionCarer") {
  return *s.Object(panel)->GetComponent<game::ModesLocksHandler>();
}

// What the lock overlays of a mode selection show, entries 1 to 5 and the free ride.
std::vector<bool> LocksShown(game::ModesLocksHandler& h) {
  // Entry 0 is skipped and the free-ride lock goes last, which gives the same order as the
  // expected rows in the threshold test.
  std::vector<bool> shown;
  for (size_t i = 1; i < h.modeLocks.size(); ++i) shown.push_back(h.modeLocks[i]->activeSelf());
  shown.push_back(h.freeModeLock->activeSelf());
  return shown;
}

TEST(MainMenuModes, PlayOpensTheModeSelectionAndReportsThePress) {
  MenuHost s;
  s.StartMenu();
  // PlaybtnAd is read before the press as well, so the 1 found later must come from the press
  // itself.
  EXPECT_EQ(s.Int("PlaybtnAd"), 0);
  s.Press("PlayBTN");
  EXPECT_TRUE(s.Shown("modeSelectionCarer"));
  EXPECT_FALSE(s.Shown("MainMenuPanel"));
  EXPECT_EQ(s.Int("PlaybtnAd"), 1);
  EXPECT_TRUE(s.Reported("playBtn_click"));
  EXPECT_TRUE(s.Reported("selectBtn_click"));
  EXPECT_EQ(s.Int("SelectedVehicle"), 0);
  s.Press("ModeBackButton");
  EXPECT_FALSE(s.Shown("modeSelectionCarer"));
  EXPECT_TRUE(s.Shown("MainMenuPanel"));
}

TEST(MainMenuModes, ModeLocksLiftAtTheirThresholds) {
  struct Case {
    const char* key;
    int value;
    std::vector<bool> shown;  // modeLocks 1 to 5, then the free-ride lock
  };
  // Rows for a counted key come in pairs, one step below the threshold and on it. With
  // UnlockedRaceLevels at 3 every lock stays, and at 4 the third one lifts. RaceModeLock at 1
  // lifts three locks together: entries 1, 4 and 5.
  const std::vector<Case> cases = {
      {"RaceModeLock", 0, {true, true, true, true, true, true}},
      {"RaceModeLock", 1, {false, true, true, false, false, true}},
      {"modelocksderby", 1, {true, false, true, true, true, true}},
      {"UnlockedRaceLevels", 3, {true, true, true, true, true, true}},
      {"UnlockedRaceLevels", 4, {true, true, false, true, true, true}},
      {"UnlockedHudelLevels", 6, {true, true, true, true, true, true}},
      {"UnlockedHudelLevels", 7, {true, true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " = " << c.value);
    MenuHost s;
    s.Returning().Saved(c.key, c.value);
    app::GameHost& game = s.StartMenu();
    s.Press("PlayBTN");
    // Gives the handler on the newly opened panel a frame to apply the saved progress.
    game.Frames(1);
    EXPECT_EQ(LocksShown(Locks(s)), c.shown);
    // The shared instance must be the handler of the selection now on screen, not the one on
    // another panel.
    EXPECT_EQ(game::ModesLocksHandler::instance.Get(), &Locks(s));
  }
}

TEST(MainMenuModes, TheHandlerLiftsLocksWhileShownAndNeverPutsThemBack) {
  MenuHost s;
  s.Returning().Saved("modeselection", 1);
  app::GameHost& game = s.StartMenu();
  game::ModesLocksHandler& h = Locks(s, "modeSelection");
  EXPECT_TRUE(h.modeLocks[2]->activeSelf());
  s.Store().SetInt("modelocksderby", 1);
  game.Frames(1);
  EXPECT_FALSE(h.modeLocks[2]->activeSelf());
  // Taking the key back tests that lifting is one-way: five frames later the lock is still gone.
  s.Store().SetInt("modelocksderby", 0);
  game.Frames(5);
  EXPECT_FALSE(h.modeLocks[2]->activeSelf());
}

// Slot i describes level i + 2, because level 1 is left out. Both vectors have the same length.
struct ListState {
  std::vector<bool> open;    // levels 2 and up: interactable
  std::vector<bool> locked;  // levels 2 and up: lock shown
};
// The button array sets the range, so DerbyLocks needs an entry for each level from 2 up.
ListState DerbyList(game::MenuModes& m) {
  ListState st;
  for (size_t level = 2; level < m.DerbyLevelBTNs.size(); ++level) {
    st.open.push_back(m.DerbyLevelBTNs[level]->interactable);
    st.locked.push_back(m.DerbyLocks[level]->activeSelf());
  }
  return st;
}
// The current level is marked by swapping the picture on the button's own image, so tests compare
// this with currentLevel.
std::string Picture(const engine::Ref<engine::Button>& b) {
  return b->GetComponent<engine::Image>()->picture;
}

TEST(MainMenuModes, DerbyLevelsOpenUpToTheUnlockedOneWhichIsMarked) {
  MenuHost one;
  one.Returning().Saved("UnlockedDerbyLevels", 1);
  one.StartMenu();
  game::MenuModes& m1 = one.Menu().PanelController<game::MenuModes>();
  const ListState first = DerbyList(m1);
  for (size_t i = 0; i < first.open.size(); ++i) {
    EXPECT_FALSE(first.open[i]) << "level " << i + 2;
    EXPECT_TRUE(first.locked[i]) << "level " << i + 2;
  }
  // With just level 1 unlocked no button carries the mark, not even level 1, although that one can
  // be pressed.
  for (size_t level = 1; level < m1.DerbyLevelBTNs.size(); ++level)
    EXPECT_NE(Picture(m1.DerbyLevelBTNs[level]), m1.currentLevel) << level;
  EXPECT_TRUE(m1.DerbyLevelBTNs[1]->interactable);

  MenuHost five;
  five.Returning().Saved("UnlockedDerbyLevels", 5);
  five.StartMenu();
  game::MenuModes& m5 = five.Menu().PanelController<game::MenuModes>();
  const ListState st = DerbyList(m5);
  for (size_t i = 0; i < st.open.size(); ++i) {
    // Slot 3 is level 5 and open; slot 4 is level 6 and locked.
    const bool open = i + 2 <= 5;
    EXPECT_EQ(st.open[i], open) << "level " << i + 2;
    EXPECT_EQ(st.locked[i], !open) << "level " << i + 2;
  }
  // The comparison runs both ways: level 5 must have the mark and no other level may.
  for (size_t level = 1; level < m5.DerbyLevelBTNs.size(); ++level)
    EXPECT_EQ(Picture(m5.DerbyLevelBTNs[level]) == m5.currentLevel, level == 5) << level;
}

TEST(MainMenuModes, HurdleAndRaceListsOpenWithTheirOwnKeys) {
  MenuHost s;
  // The two keys get different values, so a list that read the wrong key would open to the wrong
  // level. The derby key is left unset, and its level 2 must stay locked.
  s.Returning().Saved("UnlockedHudelLevels", 3).Saved("UnlockedRaceLevels", 2);
  s.StartMenu();
  game::MenuModes& m = s.Menu().PanelController<game::MenuModes>();
  EXPECT_TRUE(m.HurdelLevels[3]->interactable);
  EXPECT_FALSE(m.HurdelLocks[3]->activeSelf());
  EXPECT_FALSE(m.HurdelLevels[4]->interactable);
  EXPECT_TRUE(m.HurdelLocks[4]->activeSelf());
  EXPECT_TRUE(m.RaceLevelBTNs[2]->interactable);
  EXPECT_FALSE(m.RaceLevelBTNs[3]->interactable);
  EXPECT_TRUE(m.DerbyLocks[2]->activeSelf());
}

// Each launch: how it starts, the scene it reaches and when.
struct Launch {
  const char* name;
  std::function<void(MenuHost&)> start;
  const char* scene;
  float before;  // still in the menu this long after the start
  float after;   // the scene is loaded by then
};

TEST(MainMenuModes, EveryLaunchWritesItsKeysAndReachesItsScene) {
  // Timed rows give a window: the menu must still be active at "before" and the scene loaded by
  // "after". A "before" of 0 means there is no lower bound to check.
  const std::vector<Launch> launches = {
      {"hurdle level button",
       [](MenuHost& s) {
         s.Press("PlayBTN");
         s.Press("HurdleLevelsButton");
         s.Press("HurdelLevels1");
       },
       "Game", 3.9f, 4.3f},
      {"HurdelStuntMode", [](MenuHost& s) { s.Call("HurdelStuntMode", 2); }, "Game", 3.9f, 4.3f},
      {"LoadScene", [](MenuHost& s) { s.Call("LoadScene"); }, "Game", 3.9f, 4.3f},
      {"mega ramp button",
       [](MenuHost& s) {
         s.Press("PlayBTN");
         s.Press("MegaRampButton");
       },
       "Game", 3.9f, 4.3f},
      {"hurdle mode button, then a level",
       [](MenuHost& s) {
         s.Press("PlayBTN");
         s.Press("HurdleModeButton");
         s.Press("HurdelLevels1");
       },
       "Game", 3.9f, 4.3f},
      {"race level button",
       [](MenuHost& s) {
         s.Press("PlayBTN");
         s.Press("RaceButton");
         s.Press("RaceLevelBTNs1");
       },
       "SecondMode", 3.9f, 4.3f},
      {"derby level button",
       [](MenuHost& s) {
         s.Press("PlayBTN");
         s.Press("DerbyButton");
         s.Press("DerbyLevelBTNs1");
       },
       "DerbyMode", 3.9f, 4.3f},
      {"free roam", [](MenuHost& s) { s.Call("OpenWorld_Mode"); }, "OpenWorld", 0, 0.2f},
      {"drift", [](MenuHost& s) { s.Call("ShowDrift_Mode"); }, "OpenWorld", 0, 0.05f},
      {"bike levels", [](MenuHost& s) { s.Call("LoadBikeScene"); }, "BikeMode", 0.9f, 1.3f},
      {"bike free ride", [](MenuHost& s) { s.Call("LoadBikeFreeModeScene"); }, "BikeFreeMode", 0.9f,
       1.3f},
      {"car free mode", [](MenuHost& s) { s.Call("FreeStuntMode"); }, "CarFreeMode", 0, 0.2f},
      {"puzzle", [](MenuHost& s) { s.Call("Load_PuzzleScene"); }, "SelectPack", 1.9f, 2.3f},
  };
  for (const Launch& l : launches) {
    SCOPED_TRACE(l.name);
    // The seeded mode 7 and CurrentLevel 9 differ from the values the launches are expected to
    // write. A later 7 therefore shows that a path left the key alone, and a 1 or 2 that it wrote
    // the level.
    MenuHost s;
    // Every mode open, so each card can be tapped.
    s.Returning()
        .Saved("mode", 7)
        .Saved("CurrentLevel", 9)
        .Saved("vehicle0bodycolor0", 1)
        .Saved("RaceModeLock", 1)
        .Saved("modelocksderby", 1);
    app::GameHost& game = s.StartMenu();
    // Cleared for every launch, so that a flag left by the previous row cannot pass for one set by
    // this row.
    ModeLaunchFlags::StuntMode_New_Bool = false;
    ModeLaunchFlags::FromMainMenu = false;
    ModeLaunchFlags::bannershowbool = false;
    l.start(s);
    if (l.before > 0) {
      game.Wait(l.before);
      EXPECT_EQ(s.ActiveSceneName(), "MainMenu");
      // Launches do not share one loading panel, so either of the two will do.
      EXPECT_TRUE(s.Shown("LoadingPanel") || s.Shown("puzzleLoad"));
    }
    // Waits just the remainder. A row of 3.9 and 4.3 waits another 0.4 s, while a row starting at
    // 0 waits its whole time here.
    game.Wait(l.after - l.before);
    EXPECT_EQ(s.ActiveSceneName(), l.scene);
    const std::string name = l.name;
    // These checks are matched on the row's name, so renaming a row silently drops them. Free
    // roam, both bike rows and car free mode have no branch and are checked by scene alone.
    if (name == "hurdle level button") {
      EXPECT_EQ(s.Int("CurrentLevel"), 1);
      EXPECT_TRUE(ModeLaunchFlags::StuntMode_New_Bool);
      EXPECT_EQ(s.Int("mode"), 7);
    } else if (name == "HurdelStuntMode") {
      // The argument passed to the call, 2, becomes the current level.
      EXPECT_EQ(s.Int("CurrentLevel"), 2);
      EXPECT_TRUE(ModeLaunchFlags::StuntMode_New_Bool);
    } else if (name == "LoadScene") {
      EXPECT_EQ(s.Int("mode"), 0);
      EXPECT_FALSE(ModeLaunchFlags::StuntMode_New_Bool);
    } else if (name == "mega ramp button") {
      EXPECT_EQ(s.Int("CurrentLevel"), 1);
      EXPECT_FALSE(ModeLaunchFlags::StuntMode_New_Bool);
      EXPECT_EQ(s.Int("mode"), 7);  // this path leaves "mode" as it was
    } else if (name == "hurdle mode button") {
      EXPECT_EQ(s.Int("mode"), 1);
    } else if (name == "race level button" || name == "derby level button") {
      EXPECT_EQ(s.Int("CurrentLevel"), 1);
    } else if (name == "drift") {
      // The open world took the flag on its first frame and offers both mission
      // series, the player roaming until one is picked.
      EXPECT_FALSE(ModeLaunchFlags::FromMainMenu);
      // Asserted first because the lines below go through the instance.
      ASSERT_TRUE(game::GameManagerOpenWorld::Instance);
      EXPECT_TRUE(s.Shown("MissionSelectPanel"));
      EXPECT_EQ(game::GameManagerOpenWorld::Instance->ModeNu_To_Played,
                game::GameManagerOpenWorld::kFreeRoaming);
    } else if (name == "puzzle") {
      EXPECT_TRUE(ModeLaunchFlags::bannershowbool);
      EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    }
  }
}

TEST(MainMenuModes, TheBikeFreeRideAsksWhereToStartOnceTheCityWasReached) {
  struct Case {
    const char* answer;
    int moveToCity;
    const char* scene;
  };
  // Starting over clears MoveToCity and loads the ordinary free ride. Declining keeps the key at 1
  // and goes to the city scene.
  for (const Case c : {Case{"YesPlayFromStartButton", 0, "BikeFreeMode"},
                       Case{"NoPlayFromStartButton", 1, "Scene Day Bike"}}) {
    SCOPED_TRACE(c.answer);
    MenuHost s;
    s.Returning().Saved("MoveToCity", 1).Saved("RaceModeLock", 1);
    app::GameHost& game = s.StartMenu();
    s.Press("PlayBTN");
    s.Press("BikeButton");
    s.Press("BikeFreeRideButton");
    EXPECT_TRUE(s.Shown("SelectfromStart"));
    // Two seconds is longer than the 1.3 s in which this ride loads once answered, so staying in
    // the menu shows that the question holds the launch back.
    game.Wait(2);
    EXPECT_EQ(s.ActiveSceneName(), "MainMenu");
    s.Press(c.answer);
    EXPECT_EQ(s.Int("MoveToCity"), c.moveToCity);
    game.Wait(1.3f);
    EXPECT_EQ(s.ActiveSceneName(), c.scene);
  }
}

TEST(MainMenuModes, TheColourCheckStopsALaunchWhileALockedPaintIsPreviewed) {
  MenuHost s;
  // The first key holds the chosen colour, 2, and the second marks that colour as owned. Colour 15
  // has no such entry.
  s.Returning().Saved("vehicle0bodycolor", 2).Saved("vehicle0bodycolor2", 1);
  app::GameHost& game = s.StartMenu();
  game::MainMenuManager& m = s.Menu();
  game::MenuModes& modes = m.PanelController<game::MenuModes>();
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  looks.ChangeColor(15);  // not owned
  modes.LevelName("StuntHurdel");
  modes.CheckColor_For_SelectButton_In_LastPanel();
  EXPECT_TRUE(s.Shown("WantToBuyColorPanel"));
  EXPECT_FALSE(s.Shown("modepanel"));
  EXPECT_TRUE(s.Shown("mainmenupanel"));
  // A launch of this kind is done within 4.3 s, so a 5 s wait would expose one that had started
  // behind the question.
  game.Wait(5);
  EXPECT_EQ(s.ActiveSceneName(), "MainMenu");

  // Keeping the colour returns to the saved 2, and the same check then lets the launch through.
  // LevelName is not called again, so the kind chosen earlier must still be remembered.
  s.Press("KeepColorButton");
  EXPECT_FALSE(s.Shown("WantToBuyColorPanel"));
  EXPECT_EQ(looks.currentcolor, 2);
  modes.CheckColor_For_SelectButton_In_LastPanel();
  EXPECT_TRUE(s.Shown("modepanel"));
  EXPECT_FALSE(s.Shown("mainmenupanel"));
  game.Wait(4.3f);
  EXPECT_EQ(s.ActiveSceneName(), "Game");
}

TEST(MainMenuModes, LaunchKindsDecideTheSequenceOfTheColourCheckedLaunch) {
  struct Case {
    const char* kind;
    const char* scene;
    bool hurdle;
  };
  // "Garage" is not a launch kind: the panels still change over, but no scene loads.
  for (const Case c : {Case{"RaceDay", "Game", false}, Case{"Stunt", "Game", false},
                       Case{"DerbyMode", "Game", false}, Case{"StuntHurdel", "Game", true},
                       Case{"Garage", "MainMenu", false}}) {
    SCOPED_TRACE(c.kind);
    MenuHost s;
    app::GameHost& game = s.StartMenu();
    // Starts the flag at the opposite of what is expected, so a launch that never wrote it would
    // fail. "Stunt" must clear it and "StuntHurdel" must set it.
    ModeLaunchFlags::StuntMode_New_Bool = !c.hurdle;
    s.Call("LevelName", c.kind);
    s.Call("CheckColor_For_SelectButton_In_LastPanel");
    EXPECT_TRUE(s.Shown("modepanel"));
    EXPECT_FALSE(s.Shown("mainmenupanel"));
    game.Wait(4.3f);
    EXPECT_EQ(s.ActiveSceneName(), c.scene);
    if (std::string(c.scene) == "Game") {
      EXPECT_EQ(ModeLaunchFlags::StuntMode_New_Bool, c.hurdle);
    }
  }
}

TEST(MainMenuModes, DayAndNightRacesWrapPastTheLastLevelAndReportTheStart) {
  struct Case {
    const char* op;
    const char* key;
    int saved;
    int played;
    const char* event;
    const char* scene;
  };
  // Day races have five levels, 0 to 4, so a saved 5 wraps to 0 while 4 is played as it is. The
  // wrapped number is stored back and also names the event, so a saved 5 reports Day0.
  for (const Case c : {Case{"Showing_Day_Race_Enviornment", "RaceLevelNu2", 5, 0,
                            "Racing_Day0_Start_From_Menu", "Day TimeGreenLand"},
                       Case{"Showing_Day_Race_Enviornment", "RaceLevelNu2", 4, 4,
                            "Racing_Day4_Start_From_Menu", "Day TimeGreenLand"},
                       Case{"Showing_Night_Race_Enviornment", "RaceLevelNu", 9, 0,
                            "Racing0_Start_From_Menu", "NightRaceTrack"},
                       Case{"Showing_Night_Race_Enviornment", "RaceLevelNu", 3, 3,
                            "Racing3_Start_From_Menu", "NightRaceTrack"}}) {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.saved);
    MenuHost s;
    s.Returning().Saved(c.key, c.saved);
    app::GameHost& game = s.StartMenu();
    // The wrap rows for the day race are chosen for a count of five and would test nothing useful
    // with another count.
    ASSERT_EQ(s.Menu().PanelController<game::MenuModes>().Day_Racing_Levels_Nu, 5);
    // The load is synchronous: called between frames it happens at once.
    s.Call(c.op);
    EXPECT_EQ(s.Int(c.key), c.played);
    EXPECT_TRUE(s.Reported(c.event));
    EXPECT_EQ(s.ActiveSceneName(), c.scene);
    game.Frames(1);
  }
}

TEST(MainMenuModes, TheLoadingAdvertSequenceEndsOnTheCarReadyPanel) {
  MenuHost s;
  app::GameHost& game = s.BootMenu();
  const std::string box = content::Startup().ads.mediumRectangleBannerID;
  s.Press("SelectButton");
  // Measured from the press, the loading view is absent at 0.45 s, up at 0.55 s, showing its
  // banner by 1.05 s, still up at 8.85 s and gone at 9.05 s.
  game.Wait(0.45f);
  EXPECT_FALSE(s.Shown("normalLoading"));
  game.Wait(0.1f);
  EXPECT_TRUE(s.Shown("normalLoading"));
  game.Wait(0.5f);
  EXPECT_TRUE(s.BannerVisible(box));
  game.Wait(7.8f);
  EXPECT_TRUE(s.Shown("normalLoading"));
  EXPECT_FALSE(s.Shown("newModepanel"));
  game.Wait(0.2f);
  EXPECT_FALSE(s.Shown("normalLoading"));
  EXPECT_TRUE(s.Shown("newModepanel"));
  EXPECT_FALSE(s.Shown("mainmenupanel"));
  EXPECT_FALSE(s.BannerVisible(box));
  // Moving on from the car-ready view also brings back mainmenupanel, which that view had hidden.
  s.Press("NewModePlayButton");
  EXPECT_TRUE(s.Shown("modeSelectionCarer"));
  EXPECT_TRUE(s.Shown("mainmenupanel"));
}

TEST(MainMenuModes, LoadingOverlaysCloseOnTime) {
  MenuHost s;
  app::GameHost& game = s.StartMenu();
  s.Call("StartLoadingScene");
  EXPECT_TRUE(s.Shown("LoadingPanel"));
  game.Wait(0.15f);
  EXPECT_FALSE(s.Shown("LoadingPanel"));

  // The purchase message vanishes by itself 1.5 s after it shows.
  s.Object("insufficeintCoinsPanel")->SetActive(true);
  // The panel is activated directly, without a purchase, so the timer has to belong to its being
  // shown. It is up at 1.4 s and gone at 1.55 s.
  game.Wait(1.4f);
  EXPECT_TRUE(s.Shown("insufficeintCoinsPanel"));
  game.Wait(0.15f);
  EXPECT_FALSE(s.Shown("insufficeintCoinsPanel"));
}

TEST(MainMenuModes, TheViewSwitchesLoadingPanelClosesAfterFourOrThreeSeconds) {
  struct Case {
    int memoryMB;
    float closesAfter;
  };
  // The two sizes sit on either side of the limit: 2048 MB still gets the shorter time and one
  // more gets the longer.
  for (const Case c : {Case{2049, 4}, Case{2048, 3}}) {
    SCOPED_TRACE(c.memoryMB);
    MenuHost s;
    app::GameHost& game = s.Memory(c.memoryMB).StartMenu();
    s.Press("StageButton");
    EXPECT_TRUE(s.Shown("LoadingPanel"));
    EXPECT_TRUE(s.Shown("MainMenuEnviornment"));
    EXPECT_FALSE(s.Shown("Garage"));
    EXPECT_TRUE(s.Shown("backbutton_of_CarSelect"));
    // Checks 0.1 s on either side of the closing time, so for 4 s the panel is up at 3.9 and gone
    // at 4.1.
    game.Wait(c.closesAfter - 0.1f);
    EXPECT_TRUE(s.Shown("LoadingPanel"));
    game.Wait(0.2f);
    EXPECT_FALSE(s.Shown("LoadingPanel"));

    // The way back swaps the two environments again, and its loading panel must be gone by the
    // same deadline.
    s.Press("backbutton_of_CarSelect");
    EXPECT_TRUE(s.Shown("Garage"));
    EXPECT_FALSE(s.Shown("MainMenuEnviornment"));
    game.Wait(c.closesAfter + 0.1f);
    EXPECT_FALSE(s.Shown("LoadingPanel"));
  }
}

TEST(MainMenuModes, ALaunchKeepsItsLoadingScreenThoughAViewSwitchWasPending) {
  MenuHost s;
  app::GameHost& game = s.StartMenu();
  s.Press("StageButton");
  // The launch begins one second into the view switch. The check comes at 4.5 s, past either
  // closing time of the switch, when the launch is 3.5 s old and still in the menu. A leftover
  // close from the switch would have hidden the panel by then.
  game.Wait(1);
  s.Call("LoadRacingScene");
  game.Wait(3.5f);
  EXPECT_TRUE(s.Shown("LoadingPanel"));
  EXPECT_EQ(s.ActiveSceneName(), "MainMenu");
}

}  // namespace
