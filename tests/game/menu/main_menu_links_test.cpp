/*
 * Checks which web pages the menu opens, by reading the list of links the simulated device
 * recorded. Expected addresses come from the same content settings as the game's, so the tests
 * hold when a link is changed there. Buttons are pressed by name where one is shown, and menu
 * operations are called directly otherwise.
 */
#include <gtest/gtest.h>

#include "content/settings/links.h"
#include "main_menu_test_support.h"

namespace {

// Returns the device's own list by reference, so each call sees the links opened so far.
const std::vector<std::string>& Opened(MenuHost& s) {
  return s.host->device().OpenedLinks();
}

TEST(MainMenuLinks, EveryLinkButtonOpensItsPage) {
  const content::LinkSettings& links = content::Links();
  struct Case {
    const char* button;
    std::string link;
    const char* panel;  // to open first, if any
  };
  const std::vector<Case> cases = {
      {"RateUsButton", links.rateUs, nullptr},
      {"MoreGamesButton", links.moreGames, nullptr},
      {"FacebookButton", links.facebook, nullptr},
      {"CrossPromtionGameIcons0", links.menuPromotions[0], nullptr},
      {"APromo1", links.aPromo[1], "SettingsButton"},
      {"APromo2", links.aPromo[2], "SettingsButton"},
      {"Game1", links.games[0], "ExitButton"},
      {"Game4", links.games[3], "ExitButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A new host for each case keeps earlier links out, which is what makes the expected count of
    // exactly one meaningful.
    MenuHost s;
    s.StartMenu();
    if (c.panel) s.Press(c.panel);
    s.Press(c.button);
    ASSERT_EQ(Opened(s).size(), 1u);
    EXPECT_EQ(Opened(s)[0], c.link);
    EXPECT_EQ(s.ActiveSceneName(), "MainMenu");
  }
}

TEST(MainMenuLinks, TheThreePromotionsOpenTheirOwnPages) {
  MenuHost s;
  s.StartMenu();
  for (const char* op : {"Promotion1", "Promotion2", "Promotion3"}) s.Call(op);
  const auto& promos = content::Links().menuPromotions;
  // Compares the whole list, so order and number count too: the operations 1 to 3 must open
  // entries 0 to 2.
  EXPECT_EQ(Opened(s), std::vector<std::string>(promos.begin(), promos.end()));
}

TEST(MainMenuLinks, ThePrivacyPageOpensAMomentAfterThePress) {
  MenuHost s;
  app::GameHost& game = s.StartMenu();
  s.Press("PrivacyButton");
  // Nothing may be open right after the press; the page follows within 0.05 s.
  EXPECT_TRUE(Opened(s).empty());
  game.Wait(0.05f);
  ASSERT_EQ(Opened(s).size(), 1u);
  EXPECT_EQ(Opened(s)[0], content::Links().privacyPolicy);
}

TEST(MainMenuLinks, OnlyTheTwoPromotedTitlesOpenFromAPromo) {
  MenuHost s;
  s.StartMenu();
  // Tries both sides of the valid numbers 1 and 2, including a negative one; these calls must open
  // nothing and do no harm to the valid call after them.
  for (int i : {0, 3, -1, 7}) s.Call("APromo", i);
  EXPECT_TRUE(Opened(s).empty());
  s.Call("APromo", 2);
  EXPECT_EQ(Opened(s), std::vector<std::string>{content::Links().aPromo[2]});
}

}  // namespace
