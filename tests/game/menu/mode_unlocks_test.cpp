// Every locked thing says how to open it, from the numbers that open it, and
// HOME from a mode comes back to that mode's levels.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_garage.h"
#include "game/modes/stunt/stunt_host.h"
#include "game/shell/mode_unlocks.h"
#include "game/shell/saved_keys.h"
#include "game/shell/shell_host.h"

namespace {

using game::unlocks::ModeLock;

// The part before the first slash names an object looked up across the scenes, and the rest is a
// path below it. A missing label gives a marker text with the path, so a failed comparison says
// what was not found.
std::string TextOf(app::GameHost& host, const std::string& path) {
  // With no slash, find gives npos: substr then takes the whole path and the child step is
  // skipped.
  const size_t slash = path.find('/');
  engine::GameObject* g = host.engine().Scenes().FindAny(path.substr(0, slash));
  if (g && slash != std::string::npos) g = g->FindChild(path.substr(slash + 1));
  auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : "<no label " + path + ">";
}

}  // namespace

// The card's words and the handler's rule meet at one number: one unlocked
// level short the lock stays, at it the lock goes.
TEST(ModeUnlocks, ALockedCardSaysWhatOpensItAndTheSameNumberOpensIt) {
  // opensAt is the smallest saved value at which the lock is gone. Open world and free drive count
  // unlocked levels, and clearing a level unlocks the next, hence one more than the levels to
  // clear. Race and derby use a flag that goes from 0 to 1.
  struct Case {
    const char* lock;
    ModeLock which;
    const char* hint;
    const char* key;
    int opensAt;
  };
  const Case cases[] = {
      {"modeLocks3", ModeLock::OpenWorld, "Clear race level 3", game::keys::kUnlockedRaceLevels,
       game::unlocks::kRaceLevelsBeforeOpenWorld + 1},
      {"freeModeLock", ModeLock::FreeDrive, "Clear hurdle level 6",
       game::keys::kUnlockedHudelLevels, game::unlocks::kHurdleLevelsBeforeFreeDrive + 1},
      {"modeLocks1", ModeLock::Race, "Clear hurdle level 5", game::keys::kRaceModeLock, 1},
      {"modeLocks2", ModeLock::Derby, "Clear hurdle level 5 or bike level 4",
       game::keys::kModeLocksDerby, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lock);
    EXPECT_EQ(game::unlocks::LockHint(c.which), c.hint);
    // Each value gets its own host, so nothing saved or shown in the locked run reaches the open
    // one.
    for (const int value : {c.opensAt - 1, c.opensAt}) {
      ShellHost s;
      app::GameHost& host = s.Make();
      // Marks the first run as done, so the menu does not seed its defaults.
      host.SetInt(game::keys::kFirstTime, 1);
      host.SetInt(c.key, value);
      ASSERT_TRUE(host.Start("MainMenu").ok);
      host.Frames(2);
      ASSERT_TRUE(host.Call("MainMenuManager.PlayButtonClicked", 0).ok);
      host.Frames(1);
      // The hint is expected in both runs, so the label must be found even when the lock above it
      // is inactive.
      EXPECT_EQ(TextOf(host, std::string(c.lock) + "/LockStrip/LockHint"), c.hint);
      engine::GameObject* lock = s.Object(c.lock);
      ASSERT_NE(lock, nullptr);
      EXPECT_EQ(lock->activeSelf(), value < c.opensAt) << c.key << " = " << value;
    }
  }
}

TEST(ModeUnlocks, TheUnlockDialogueNamesTheMode) {
  StuntHost s;
  // Hurdle level 5 is the one the race card's hint names, so finishing it must raise the dialogue.
  app::GameHost& game = s.Hurdle(5).Start();
  s.SkipIntro();
  s.Gm().LevelFinished();
  game.Wait(3.2f);
  ASSERT_TRUE(s.Shown("modeDialogue"));
  EXPECT_EQ(TextOf(game, "modeDialogue/Box/Title"), "RACE MODE UNLOCKED");
}

TEST(ModeUnlocks, HomeFromAModeOpensTheMenuOnThatModesLevels) {
  // home is the handler behind the mode's HOME button, and wait is the time in seconds given to
  // the mode to get back to the menu.
  struct Case {
    const char* scene;
    const char* home;
    const char* list;  // empty: the mode selection alone
    float wait;
  };
  const Case cases[] = {
      {"DerbyMode", "DerbyModeIGM.LoadScene", "DerbyLevelsPanel", 4},
      {"SecondMode", "RaceModeIGM.LoadScene", "RaceLevelsPanel", 4},
      {"BikeMode", "BikeModeManager.LoadScene", "BikePanel", 1},
      {"CarFreeMode", "CarFreeModeManager.Menu", "", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ShellHost s;
    app::GameHost& host = s.Make();
    host.SetInt(game::keys::kFirstTime, 1);
    // A balance unlike the 700 coins of a first run, so the label below can only show the saved
    // one.
    host.SetInt(game::keys::kTotalPoints, 1234);
    ASSERT_TRUE(host.Start(c.scene).ok);
    host.Frames(2);
    const std::string op = c.home;
    // The LoadScene handlers take the scene to go to, while Menu takes no argument; the end of the
    // name decides which call is made.
    const app::HostResult r = op.ends_with(".Menu") ? host.Call(op) : host.Call(op, "MainMenu");
    ASSERT_TRUE(r.ok) << r.error;
    host.Wait(c.wait);
    // Must hold before the menu is used below, since its static pointer is dereferenced there.
    ASSERT_EQ(s.Scene(), "MainMenu");
    host.Frames(2);
    EXPECT_FALSE(s.Active("MainMenuPanel"));
    EXPECT_TRUE(s.Active("modeSelection"));
    if (*c.list) {
      EXPECT_TRUE(s.Active(c.list));
    }
    // The balance shows on the mode selection a level comes back to.
    game::MainMenuManager& menu = *game::MainMenuManager::mainmenu;
    game::MenuGarage& garage = menu.PanelController<game::MenuGarage>();
    ASSERT_EQ(garage.extraCoinLabels.size(), 1u);
    EXPECT_EQ(garage.extraCoinLabels[0]->text, "1234");
    // The menu clears the remembered list once it has used it, so a later start does not open that
    // list again.
    EXPECT_EQ(host.store().GetInt(game::keys::kMenuReturnList), 0);
  }
}

// A button shown with a panel goes with it.
TEST(MenuPanels, TheCoinOfferLeavesWithTheNeonPanel) {
  ShellHost s;
  app::GameHost& host = s.Make();
  host.SetInt(game::keys::kFirstTime, 1);
  ASSERT_TRUE(host.Start("MainMenu").ok);
  host.Frames(2);
  ASSERT_TRUE(host.Press("NeonTab").ok);
  host.Frames(2);
  EXPECT_TRUE(s.Active("RewardAdShow_Btn"));
  const app::HostResult back = host.Press("NeonPanelBackBtn");
  ASSERT_TRUE(back.ok) << back.error;
  host.Frames(2);
  EXPECT_FALSE(s.Active("NeonPanel"));
  // Back from the neon close-up lands on the paint panel, which keeps it.
  game::MainMenuManager& menu = *game::MainMenuManager::mainmenu;
  game::MenuGarage& garage = menu.PanelController<game::MenuGarage>();
  // The panel is passed as the call's argument below, so it has to exist and be showing first.
  ASSERT_TRUE(garage.SkinPanel && garage.SkinPanel->activeInHierarchy());
  EXPECT_TRUE(s.Active("RewardAdShow_Btn"));
  // Closing the paint panel, the last one that keeps the offer, must take the button away too.
  ASSERT_TRUE(host.Call("MainMenuManager.DeactivatePanel", engine::Arg(garage.SkinPanel.Get())).ok);
  host.Frames(2);
  EXPECT_FALSE(s.Active("RewardAdShow_Btn"));
}
