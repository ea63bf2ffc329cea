#include <gtest/gtest.h>

#include <vector>

#include "game/menu/main_menu_test_support.h"

namespace {

// The menu's bike and free-drive launches land in these scenes, and their
// ways home lead back to the menu.
TEST(FreeModeLaunches, TheMenuOpensEachSceneAndEachSceneGoesBackHome) {
  struct Case {
    const char* op;
    int moveToCity;
    const char* scene;
    std::vector<const char*> home;  // buttons pressed in the scene to get home
  };
  for (const Case& c :
       {Case{"LoadBikeScene", 0, "BikeMode", {"SkipButton", "PauseButton", "HomeButton"}},
        Case{"LoadBikeFreeModeScene", 0, "BikeFreeMode", {"PauseButton", "HomeButton"}},
        Case{"FreeStuntMode", 0, "CarFreeMode", {"PauseButton", "MenuButton"}}}) {
    MenuHost s;
    s.Returning().Saved("MoveToCity", c.moveToCity).StartMenu();
    s.Call(c.op);
    s.host->Wait(6);
    ASSERT_EQ(s.ActiveSceneName(), c.scene) << c.op;
    s.host->Wait(1.2f);  // past the level's own loading overlay
    for (const char* button : c.home) s.Press(button);
    s.host->Wait(4.5f);
    EXPECT_EQ(s.ActiveSceneName(), "MainMenu") << c.op;
  }
}

}  // namespace
