/*
 * Checks which reward each code passed to the facade grants, and when a request grants nothing. A
 * request goes through the facade's overlay and the service to the network; once the advert is
 * presented, the code selects a controller, and the effect shows up in the store, the labels and
 * the buttons. Request and Settle split one advert's life in two, so grants are checked between
 * them and the next request finds an advert loaded again. The later tests disturb that path with a
 * scene change, overlapping requests, refused or failed shows and missing adverts.
 */
#include <gtest/gtest.h>

#include "ads_test_support.h"
#include "engine/ui/text.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_drivers.h"
#include "game/menu/menu_garage.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/stunt/ingame_manager.h"

using adnet::AdKind;

namespace {

// Adverts close after 1 s, so one run sees many.
struct RewardHost : AdsHost {
  RewardHost() {
    Ads([](adnet::AdNetworkSettings& a) { a.presentSeconds = 1; });
  }
  // The overlay waits 1 s, the service 0.5 s more before presenting.
  void Request(int code) {
    // A failed ASSERT leaves only this helper, not the calling test, and it compiles only because
    // the helper returns void.
    ASSERT_TRUE(host->Call("admanager.ShowRewardedVideAdGeneric", code).ok);
    // The advert opens at about 1.5 s and closes at about 2.5 s, so Request returns while it is
    // still on screen. Tests that check a grant right after it rely on the reward being paid
    // before the close. Settle then runs to 3.6 s, past the close and the half second the next
    // load takes.
    host->Wait(1.6f);
  }
  // Long enough for the advert to close and the next one to load.
  void Settle() { host->Wait(2); }
  // Usable only while the menu is alive, since the static reference is followed without a check.
  game::MainMenuManager& Menu() { return *game::MainMenuManager::mainmenu; }
  game::MenuGarage& Garage() { return Menu().PanelController<game::MenuGarage>(); }
  std::string Label(std::string_view name) {
    return Object(name)->GetComponent<engine::Text>()->text;
  }
};

TEST(RewardDispatch, EachMenuCodeGrantsThroughTheMenu) {
  RewardHost s;
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  ASSERT_TRUE(game::MainMenuManager::mainmenu);
  // These indices end up in the store keys checked below: car 3 gives "vehicle3Tyre0" and "car3",
  // driver 2 gives "Char2". Values other than 0 show that the grant follows the current selection.
  s.Menu().currentVehicle() = 3;
  s.Menu().PanelController<game::MenuDrivers>().charIndex = 2;

  s.Object("notEnoughcashChar")->SetActive(true);
  s.Request(0);
  EXPECT_EQ(s.Coins(), 1000);
  EXPECT_FALSE(s.Active("notEnoughcashChar"));
  EXPECT_EQ(s.Label("TotalCoins2"), "1000");
  s.Settle();

  s.Request(1);
  EXPECT_EQ(s.Coins(), 2000);
  for (const char* label : {"TotalCoins", "TotalCoins2", "TotalCoins3"})
    EXPECT_EQ(s.Label(label), "2000");
  s.Settle();

  // The buttons are first put in the opposite state, so the checks cannot pass on the scene's
  // defaults.
  s.Object("charPlayBtn")->SetActive(false);
  s.Object("charBuyBtn")->SetActive(true);
  s.Request(2);
  EXPECT_EQ(game.store().GetInt("Char2"), 1);
  // The character panel is closed; its buttons are set all the same.
  EXPECT_TRUE(s.Object("charPlayBtn")->activeSelf());
  EXPECT_FALSE(s.Object("charBuyBtn")->activeSelf());
  s.Settle();

  // The menu consumes the grant on the next frame: the shown car's tyre.
  s.Request(3);
  // TyreBuy is back at 0 because the menu has already turned it into the tyre entry for the car.
  EXPECT_EQ(game.store().GetInt("TyreBuy"), 0);
  EXPECT_EQ(game.store().GetInt("vehicle3Tyre0"), 1);
  s.Settle();

  s.Object("PlayBTN")->SetActive(false);
  s.Object("BuyBTN")->SetActive(true);
  s.Object("VideoBtn")->SetActive(true);
  s.Request(6);
  EXPECT_EQ(game.store().GetInt("car3"), 1);
  EXPECT_TRUE(s.Active("PlayBTN"));
  EXPECT_FALSE(s.Active("BuyBTN"));
  EXPECT_FALSE(s.Active("VideoBtn"));
  // The car is unlocked without touching the coins, which stay at the 2000 from codes 0 and 1.
  EXPECT_EQ(s.Coins(), 2000);
  EXPECT_EQ(game.store().GetInt("RewardKey"), 6);
  // One rewarded advert for each of the five codes requested: 0, 1, 2, 3 and 6.
  EXPECT_EQ(s.Shows(AdKind::Rewarded), 5);
}

TEST(RewardDispatch, CodesWithoutALiveControllerOrBeyondTheTableGrantNothing) {
  RewardHost s;
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  // Codes 4 and 5 double the points of a running mode, and no mode runs in the menu. The other
  // four grant nothing here either.
  for (int code : {4, 5, 7, 8, -1, 42}) {
    SCOPED_TRACE(code);
    const int shows = s.Shows(AdKind::Rewarded);
    s.Request(code);
    // The advert still shows; nothing is granted.
    EXPECT_EQ(s.Shows(AdKind::Rewarded), shows + 1);
    EXPECT_EQ(game.store().GetInt("RewardKey"), code);
    s.Settle();
  }
  EXPECT_EQ(s.Coins(), 0);
  EXPECT_EQ(game.store().GetInt("TyreBuy"), 0);
  // A returning player starts without the first driver's entry, so a value here could only come
  // from a grant.
  EXPECT_EQ(game.store().GetInt("Char0"), 0);
  EXPECT_EQ(game.store().GetInt("car0"), 0);
}

TEST(RewardDispatch, TheDoubledRewardGoesOnlyToTheControllerOfTheRunningMode) {
  struct Case {
    const char* scene;
    int code;
    bool doubles;
  };
  // Both scenes are tried with both codes, so each code is also sent to the mode it does not
  // belong to.
  for (const Case c : {Case{"SecondMode", 5, true}, Case{"SecondMode", 4, false},
                       Case{"Game", 4, true}, Case{"Game", 5, false}}) {
    SCOPED_TRACE(testing::Message() << c.scene << " code " << c.code);
    RewardHost s;
    app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
    ASSERT_TRUE(game.Start(c.scene).ok);
    game.Frames(1);
    game.SetInt("TotalPoints", 2000);  // the level's 500 already paid
    // Only the running mode's controller is expected to exist, so the points are taken from
    // whichever one is set. The frame run after Start comes first so that the controller is in
    // place.
    int* points =
        game::RaceModeIGM::ins ? &game::RaceModeIGM::ins->points : &game::IngameManager::gm->points;
    *points = 500;
    s.Request(c.code);
    // When the code fits, 500 points become 1000 and the total rises by 1000, from 2000 to 3000.
    // Otherwise both keep their values.
    EXPECT_EQ(*points, c.doubles ? 1000 : 500);
    EXPECT_EQ(s.Coins(), c.doubles ? 3000 : 2000);
    if (c.doubles) {
      EXPECT_EQ(s.Label("currentPoints"), "1000");
      EXPECT_EQ(s.Label("TotalPoints"), "3000");
    }
  }
}

TEST(RewardDispatch, ARewardWhoseControllerLeftBeforeThePresentationIsLost) {
  RewardHost s;
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  ASSERT_TRUE(game.Call("admanager.ShowRewardedVideAdGeneric", 1).ok);
  // Half a second in, the overlay is still in its 1 s wait. The scene change removes the menu, but
  // the sequence carries on and presents the advert, and code 1 then finds no menu to pay through.
  game.Wait(0.5f);
  ASSERT_TRUE(game.Start("DerbyMode").ok);
  game.Wait(1.5f);
  EXPECT_EQ(s.Shows(AdKind::Rewarded), 1);
  EXPECT_EQ(s.Coins(), 0);
}

TEST(RewardDispatch, OverlappingRequestsGrantOnceWithTheLaterCode) {
  // 0.7 s apart the second finds the rewarded advert taken and its stand-in
  // refused while the first is on screen.
  for (float gap : {0.2f, 0.7f}) {
    SCOPED_TRACE(gap);
    RewardHost s;
    app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
    ASSERT_TRUE(game.Call("admanager.ShowRewardedVideAdGeneric", 3).ok);
    game.Wait(gap);
    ASSERT_TRUE(game.Call("admanager.ShowRewardedVideAdGeneric", 2).ok);
    game.Wait(3);
    EXPECT_EQ(game.store().GetInt("Char0"), 1);
    EXPECT_EQ(game.store().GetInt("TyreBuy"), 0);
    EXPECT_EQ(s.Shows(AdKind::Rewarded), 1);
    EXPECT_EQ(s.Shows(AdKind::RewardedInterstitial), 0);
  }
}

TEST(RewardDispatch, AShowRefusedOrFailedGrantsNothing) {
  struct Case {
    const char* name;
    bool interstitialOnScreen;  // the platform refuses: another advert shows
    bool showsFail;             // the platform cannot show it
  };
  for (const Case& c : {Case{"refused", true, false}, Case{"failed", false, true}}) {
    SCOPED_TRACE(c.name);
    RewardHost s;
    if (c.showsFail)
      s.Ads([](adnet::AdNetworkSettings& a) {
        // Both kinds have to fail, because a rewarded interstitial would otherwise stand in and
        // pay the reward.
        a.showFails[static_cast<int>(AdKind::Rewarded)] = true;
        a.showFails[static_cast<int>(AdKind::RewardedInterstitial)] = true;
      });
    app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
    if (c.interstitialOnScreen) {
      ASSERT_TRUE(game.Call("admanager.ShowGenericVideoAd").ok);
      // Started 0.3 s earlier, the interstitial is on screen from about 1.5 to 2.5 s, and the
      // rewarded show is tried at about 1.8 s, in the middle of it.
      game.Wait(0.3f);
    }
    s.Request(1);
    game.Wait(0.5f);
    EXPECT_EQ(s.Coins(), 0);
    EXPECT_EQ(s.Shows(AdKind::Rewarded), 0);
    // Nothing was watched, so app-open adverts are free again soon after.
    game.Wait(2.5f);
    EXPECT_TRUE(s.Service().canShowAppOpen);
  }
}

TEST(RewardDispatch, WithNothingHeldARequestGrantsNothingAndStartsLoads) {
  RewardHost s;
  s.Ads([](adnet::AdNetworkSettings& a) {
    a.SetFill(AdKind::Rewarded, false);
    a.SetFill(AdKind::RewardedInterstitial, false);
  });
  // First loads and their retries have all failed by now.
  app::GameHost& game = s.BootToMenu(25);
  ASSERT_EQ(s.Service().rewardedReloadRequests, 0);
  // Counts are taken before the request, so the checks below see just the one new load of each
  // kind that it starts.
  const int rewarded = s.Requests(AdKind::Rewarded);
  const int rewardedInter = s.Requests(AdKind::RewardedInterstitial);
  s.Request(1);
  EXPECT_EQ(s.Coins(), 0);
  EXPECT_TRUE(s.Net().records().shows.empty());
  EXPECT_EQ(s.Requests(AdKind::Rewarded), rewarded + 1);
  EXPECT_EQ(s.Requests(AdKind::RewardedInterstitial), rewardedInter + 1);
  (void)game;
}

TEST(RewardDispatch, TheRewardedInterstitialStandsInForAMissingRewardedAdvert) {
  RewardHost s;
  s.Ads([](adnet::AdNetworkSettings& a) { a.SetFill(AdKind::Rewarded, false); });
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  s.Request(1);
  EXPECT_EQ(s.Coins(), 1000);
  EXPECT_EQ(s.Shows(AdKind::RewardedInterstitial), 1);
  EXPECT_EQ(s.Shows(AdKind::Rewarded), 0);
  (void)game;
}

TEST(RewardDispatch, RewardedAdvertsAreOffAtOrBelowTheirMemoryLimitButTheStandInWorks) {
  RewardHost s;
  s.options.memoryMB = 1500;
  s.BootToMenu(AdsHost::kEverythingLoaded);
  EXPECT_FALSE(s.Service().rewardedAds);
  s.Request(1);
  EXPECT_EQ(s.Coins(), 1000);
  EXPECT_EQ(s.Requests(AdKind::Rewarded), 0);
  EXPECT_EQ(s.Shows(AdKind::RewardedInterstitial), 1);
}

}  // namespace
