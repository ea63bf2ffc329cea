#include <gtest/gtest.h>

#include "main_menu_test_support.h"

namespace {

using adnet::AdKind;

// The game booted to its menu with adverts that close after 1 s.
struct RewardMenu : MenuHost {
  RewardMenu() {
    Ads([](adnet::AdNetworkSettings& a) { a.presentSeconds = 1; });
  }
  app::GameHost& Boot(int coins) {
    Returning()
        .Saved("TotalPoints", coins)
        .Saved("Char0", 1)
        .Saved("vehicle0bodycolor0", 1)
        .Saved("vehicle0Tyre0", 1)
        .Saved("vehicle0Neon0", 1);
    return BootMenu();
  }
  // The overlay waits 1 s and the service 0.5 s before the advert shows and
  // grants; a grant by key lands on the next frame.
  void Watch(std::string_view button) {
    Press(button);
    host->Wait(1.6f);
  }
  // The advert closes and the next one loads.
  void Settle() { host->Wait(2); }
};

TEST(MainMenuRewards, FreeCoinsFromTheMainPanelAndTheCustomizationPanels) {
  RewardMenu s;
  s.Boot(30);
  s.Watch("RewardAd_MainMenu_Btn");
  EXPECT_EQ(s.Coins(), 1030);
  for (const char* label : {"TotalCoins", "TotalCoins2", "TotalCoins3"})
    EXPECT_EQ(s.Label(label), "1030") << label;
  EXPECT_EQ(s.Int("RewardKey"), 1);
  s.Settle();
  s.Press("PaintTab");
  s.Watch("RewardAdShow_Btn");
  EXPECT_EQ(s.Coins(), 2030);
  EXPECT_EQ(s.Shows(AdKind::Rewarded), 2);
}

TEST(MainMenuRewards, TheDriversCoinOfferGrantsCoinsAndClosesItself) {
  RewardMenu s;
  s.Boot(200);
  s.Press("DriversButton");
  s.Press("CharNext");
  s.Press("charBuyBtn");
  ASSERT_TRUE(s.Shown("notEnoughcashChar"));
  s.Watch("CoinNewButton");
  EXPECT_EQ(s.Int("RewardKey"), 0);
  EXPECT_EQ(s.Coins(), 1200);
  EXPECT_EQ(s.Label("TotalCoins3"), "1200");
  EXPECT_FALSE(s.Shown("notEnoughcashChar"));
  EXPECT_EQ(s.Int("Char1"), 0);
}

TEST(MainMenuRewards, AWatchedVideoUnlocksTheDriverOnShow) {
  RewardMenu s;
  s.Boot(0);
  s.Press("DriversButton");
  s.Press("CharNext");
  s.Press("CharNext");
  s.Watch("charWatchVideobutton");
  EXPECT_EQ(s.Int("RewardKey"), 2);
  EXPECT_EQ(s.Int("Char2"), 1);
  EXPECT_TRUE(s.Shown("charPlayBtn"));
  EXPECT_FALSE(s.Shown("charWatchVideobutton"));
  EXPECT_EQ(s.Coins(), 0);
}

TEST(MainMenuRewards, AWatchedVideoGrantsThePreviewedTyre) {
  RewardMenu s;
  s.Boot(0);
  s.Press("TyreTab");
  s.Press("Rim3");
  s.Watch("Reward_BuyTyreBtn");
  EXPECT_EQ(s.Int("RewardKey"), 3);
  EXPECT_EQ(s.Int("vehicle0Tyre3"), 1);
  EXPECT_EQ(s.Int("vehicle0Tyre"), 3);
  EXPECT_EQ(s.Int("TyreBuy"), 0);  // consumed
  EXPECT_FALSE(s.Shown("CarTyreBuyBtn"));
  EXPECT_FALSE(s.Shown("Reward_BuyTyreBtn"));
  EXPECT_EQ(s.Coins(), 0);
}

// The paint, tint and neon adverts go through the tyre's reward code; the
// grant hands the reward to the item whose advert was asked for.
TEST(MainMenuRewards, APaintATintAndANeonColourAreGrantedThroughTheCustomizationCode) {
  RewardMenu s;
  s.Boot(0);
  s.Press("PaintTab");
  s.Press("Color15");
  s.Watch("Reward_BuyColorBtn");
  EXPECT_EQ(s.Int("RewardKey"), 3);
  EXPECT_EQ(s.Int("vehicle0bodycolor15"), 1);
  EXPECT_EQ(s.Int("vehicle0bodycolor"), 15);
  EXPECT_EQ(s.Int("SkinBuy"), 0);
  EXPECT_EQ(s.Int("TyreBuy"), 0);
  EXPECT_FALSE(s.Shown("BuySkinBtn"));
  s.Settle();

  s.Press("WindowTab");
  s.Press("Window4");
  s.Watch("WindowVideo");
  EXPECT_EQ(s.Int("vehicle0windowcolor4"), 1);
  EXPECT_EQ(s.Int("WindowColorBuy"), 0);
  s.Settle();

  s.Press("NeonTab");
  s.Press("Neon7");
  s.Watch("RewardAd_For_NeonBtn");
  EXPECT_EQ(s.Int("vehicle0Neon7"), 1);
  EXPECT_EQ(s.Int("vehicle0Neon"), 7);
  EXPECT_EQ(s.Int("NeonBuy"), 0);
  EXPECT_EQ(s.Int("vehicle0Tyre1"), 0);
  EXPECT_EQ(s.Coins(), 0);
}

TEST(MainMenuRewards, AWatchedVideoUnlocksTheCarOnShowWhenTheRewardArrives) {
  RewardMenu s;
  s.Boot(0);
  s.Press("RightArrows");
  s.Watch("VideoBtn");
  EXPECT_EQ(s.Int("RewardKey"), 6);
  EXPECT_TRUE(game::MainMenuManager::CarBuyRewardAd);
  EXPECT_EQ(s.Int("car1"), 1);
  EXPECT_TRUE(s.Shown("PlayBTN"));
  EXPECT_FALSE(s.Shown("BuyBTN"));
  EXPECT_FALSE(s.Shown("VideoBtn"));
  EXPECT_EQ(s.Coins(), 0);
  s.Settle();

  // Browsing on while the advert comes up unlocks the car on show by then.
  // The advert's loading screen covers the arrows, so the step is a call.
  s.Press("RightArrows");
  s.Press("VideoBtn");
  s.Call("NextCar");
  s.host->Wait(1.6f);
  EXPECT_EQ(s.Int("car2"), 0);
  EXPECT_EQ(s.Int("car3"), 1);
}

TEST(MainMenuRewards, TheCoinOffersClearTheItemMarkers) {
  RewardMenu s;
  s.Boot(0);
  s.Press("TyreTab");
  s.Press("Rim2");
  s.Press("Reward_BuyTyreBtn");
  EXPECT_TRUE(game::MainMenuManager::TyreBuy_RewardAd);
  // Asked for before the tyre advert shows, under its loading screen.
  s.Call("RewardAd_For_Coin");
  EXPECT_FALSE(game::MainMenuManager::TyreBuy_RewardAd);
  s.host->Wait(3);
  EXPECT_EQ(s.Int("RewardKey"), 1);
  EXPECT_EQ(s.Coins(), 1000);
  EXPECT_EQ(s.Int("vehicle0Tyre2"), 0);
}

}  // namespace
