// Coin balances never wrap, whoever adds to them.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/text.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_garage.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/shell/coins.h"
#include "game/shell/saved_keys.h"
#include "shell_host.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The whole text and the level must both match, so a line with one wrong figure, or the right text
// at another level, does not count.
bool Logged(engine::LogLevel level, const std::string& text) {
  for (const engine::LogLine& l : engine::Log::Lines())
    if (l.level == level && l.text == text) return true;
  return false;
}

// The balance returned, the balance stored and the log line must agree. A result that fits is
// logged as Info with the sum, one that had to be cut off as Warning with the value it is held at.
TEST(CoinsTest, AdditionsStopAtTheEndsOfTheRangeAndSayWhy) {
  struct Case {
    int balance, amount, expected;
    bool held;
    // Differs from balance just where the saved value is negative: -50 is read as 0, so adding 100
    // gives 100 and not 50.
    int read;  // the balance the addition starts from
  };
  // The rows sit on both sides of each end. kMax - 10 plus 10 lands exactly on kMax and is not
  // held, while kMax - 5 plus kMax would overflow an int and is. At the bottom, 1000 - 1000
  // reaches 0 unheld, but 500 - 1000 would be -500 and is held at 0.
  const Case cases[] = {
      {0, 1000, 1000, false, 0},
      {kMax - 10, 10, kMax, false, kMax - 10},
      {kMax, 1000, kMax, true, kMax},
      {kMax - 5, kMax, kMax, true, kMax - 5},
      {-50, 100, 100, false, 0},
      {kMin + 3, -1000, 0, true, 0},
      {500, -1000, 0, true, 500},
      {1000, -1000, 0, false, 1000},
      {kMax, -1000, kMax - 1000, false, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.amount));
    // A new host for each row, so the balance one row leaves is not the next one's start.
    ShellHost shell;
    shell.Make();
    shell.host->SetInt(game::keys::kTotalPoints, c.balance);
    EXPECT_EQ(game::AddCoins(c.amount), c.expected);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::keys::kTotalPoints), c.expected);
    const std::string prefix =
        "Coins: " + std::to_string(c.read) + " + " + std::to_string(c.amount);
    if (c.held)
      EXPECT_TRUE(Logged(
          engine::LogLevel::Warning,
          prefix + " is out of range; the balance is held at " + std::to_string(c.expected)));
    else
      EXPECT_TRUE(Logged(engine::LogLevel::Info, prefix + " = " + std::to_string(c.expected)));
  }
}

TEST(CoinsTest, ANegativeSavedBalanceIsReadAsZeroSavedBackAndLogged) {
  for (const int saved : {-1, -2, kMin}) {
    SCOPED_TRACE(saved);
    ShellHost shell;
    app::GameHost& host = shell.Make();
    host.SetInt(game::keys::kFirstTime, 1);
    host.SetInt(game::keys::kTotalPoints, saved);
    ASSERT_TRUE(host.Start("MainMenu").ok);
    host.Frames(2);
    // Read from the host's own store: the 0 has to replace the negative value there, not just
    // appear on the garage's label.
    EXPECT_EQ(host.store().GetInt(game::keys::kTotalPoints), 0);
    EXPECT_TRUE(Logged(
        engine::LogLevel::Warning,
        "Coins: the saved balance " + std::to_string(saved) + " is below 0; it is read as 0"));
    game::MainMenuManager& menu = *game::MainMenuManager::mainmenu;
    game::MenuGarage& garage = menu.PanelController<game::MenuGarage>();
    ASSERT_TRUE(garage.TotalCoins);
    EXPECT_EQ(garage.TotalCoins->text, "0");
    EXPECT_EQ(game::CoinBalance(), 0);
  }
}

TEST(CoinsTest, ADoubledLevelRewardOnAFullBalanceStaysAtTheLargestInt) {
  for (const char* scene : {"Game", "SecondMode"}) {
    SCOPED_TRACE(scene);
    ShellHost shell;
    app::GameHost& host = shell.Make();
    host.SetInt(game::keys::kTotalPoints, kMax);
    ASSERT_TRUE(host.Start(scene).ok);
    host.Frames(1);
    // Which manager pointer is set tells which mode the scene runs, and the same check picks the
    // name for the call below. The 500 points give the reward something to add, and any positive
    // amount on top of kMax would overflow.
    if (game::IngameManager::gm) game::IngameManager::gm->points = 500;
    if (game::RaceModeIGM::ins) game::RaceModeIGM::ins->points = 500;
    const std::string type = game::IngameManager::gm ? "IngameManager" : "RaceModeIGM";
    ASSERT_TRUE(host.Call(type + ".Doubling_Coinsafter_Reward").ok);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::keys::kTotalPoints), kMax);
  }
}

TEST(CoinsTest, TheMenusCoinRewardOnAFullBalanceStaysAtTheLargestInt) {
  ShellHost shell;
  app::GameHost& host = shell.Make();
  host.SetInt(game::keys::kFirstTime, 1);  // a returning player's balance
  host.SetInt(game::keys::kTotalPoints, kMax);
  ASSERT_TRUE(host.Start("MainMenu").ok);
  host.Frames(2);
  // Both rewards run on one host, so the second starts from the balance the first left, which must
  // still be kMax.
  for (const char* op : {"MainMenuManager.GetCoins", "MainMenuManager.GetCoinsNew"}) {
    ASSERT_TRUE(host.Call(op).ok) << op;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::keys::kTotalPoints), kMax) << op;
  }
}

}  // namespace
