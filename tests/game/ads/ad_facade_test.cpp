/*
 * Drives adverts through the facade's named operations on a fully booted game and checks what
 * reaches the advert network. A test that changes network settings or swaps out the menu does so
 * on AdsHost before BootToMenu, because the boot time given there decides which adverts have
 * already loaded. After that, Call and Wait move the game on, and results are read from the
 * network's records and the service's flags. The waits bracket delays from both sides, so changing
 * a delay in the facade or the service means recomputing them.
 */
#include <gtest/gtest.h>

#include "ads_test_support.h"
#include "content/settings/startup_settings.h"
#include "game/ads/adds.h"

using adnet::AdKind;

namespace {

const content::AdServiceSettings& Ids() {
  return content::Startup().ads;
}

// Puts a UI object carrying a banner switch into the running scene.
template <typename Switch>
engine::GameObject& AddSwitch(app::GameHost& game, const char* name, bool active = true) {
  // The active flag is set before the component is added, and both happen before EndBuild, so a
  // switch meant to start inactive is never attached to an active object.
  engine::Engine& e = game.engine();
  e.BeginBuild();
  engine::GameObject& g = e.Scenes().ActiveScene()->CreateObject(name);
  g.SetActive(active);
  g.AddComponent<Switch>();
  e.EndBuild();
  return g;
}

// The player leaves the game for a while and comes back.
void AwayFor(app::GameHost& game, float seconds) {
  // The absence is spent through Wait, so it counts toward the hold that follows an interstitial.
  game.Blur();
  game.Wait(seconds);
  game.Focus();
  game.Frames(1);
}

TEST(AdFacade, TheFirstFacadeCreatedStaysTheInstance) {
  AdsHost s;
  app::GameHost& game = s.BootToMenu();
  // The first facade is still alive when the second is created, so the test shows that a later one
  // does not replace an instance in use.
  engine::Ref<game::admanager> first = game::admanager::Instance;
  ASSERT_TRUE(first);
  engine::Engine& e = game.engine();
  e.BeginBuild();
  auto& second =
      e.Scenes().ActiveScene()->CreateObject("SecondFacade").AddComponent<game::admanager>();
  e.EndBuild();
  EXPECT_EQ(game::admanager::Instance.Get(), first.Get());
  EXPECT_NE(game::admanager::Instance.Get(), &second);
}

TEST(AdFacade, AnotherGameInTheProcessGetsItsOwnAdvertisingObject) {
  AdsHost first;
  first.BootToMenu();
  ASSERT_TRUE(game::admanager::Instance);
  AdsHost second;
  // The first host is still in scope here. Make alone, before Boot, must already leave both static
  // references empty, or the second game would start with the first one's objects.
  app::GameHost& game = second.Make();
  EXPECT_FALSE(game::admanager::Instance);
  EXPECT_FALSE(game::AdmobAds::instance);
  game.Boot();
  game.Wait(AdsHost::kMenuReached);
  ASSERT_TRUE(game::AdmobAds::instance);
  EXPECT_EQ(&game::AdmobAds::instance->gameObject(), &game::admanager::Instance->gameObject());
  EXPECT_EQ(second.Net().LiveBanners().size(), 3u);
}

TEST(AdFacade, TheInterstitialSequenceRunsInRealTimeBehindTheLoadingOverlay) {
  AdsHost s;
  // The first interstitial is requested about 9.1 s after boot and answered half a second later,
  // so 10.5 s is enough to have one ready.
  app::GameHost& game = s.BootToMenu(10.5f);
  engine::Time::SetTimeScale(0);  // a pause or result panel
  ASSERT_TRUE(game.Call("admanager.ShowGenericVideoAd").ok);
  EXPECT_TRUE(s.Active("LoadingCanvas"));
  // The show falls at about 1.5 s: none is recorded at 1.4 s and one at 1.6 s. The overlay
  // outlasts that moment and is gone by 2.1 s. With the time scale at 0, these steps happen only
  // if they are timed in real time.
  game.Wait(1.4f);
  EXPECT_EQ(s.Shows(AdKind::Interstitial), 0);
  game.Wait(0.2f);
  EXPECT_EQ(s.Shows(AdKind::Interstitial), 1);
  EXPECT_TRUE(s.Service().isShowingAd);
  EXPECT_FALSE(s.Service().canShowAppOpen);
  EXPECT_TRUE(s.Active("LoadingCanvas"));
  game.Wait(0.5f);
  EXPECT_FALSE(s.Active("LoadingCanvas"));
  // The advert closes after its count and the next one is asked for.
  game.Wait(5);
  EXPECT_FALSE(s.Service().isShowingAd);
  EXPECT_EQ(s.Requests(AdKind::Interstitial), 2);
}

TEST(AdFacade, WithNoInterstitialTheOverlayStillShowsForAboutTwoSeconds) {
  AdsHost s;
  s.Ads([](adnet::AdNetworkSettings& a) { a.SetFill(AdKind::Interstitial, false); });
  // By 20 s the first load (about 9.1 s) and its retry (about 13.6 s) have both failed. The third
  // request counted below can therefore only come from the show attempt.
  app::GameHost& game = s.BootToMenu(20);
  ASSERT_TRUE(game.Call("admanager.ShowGenericVideoAd").ok);
  game.Wait(1.9f);
  EXPECT_TRUE(s.Active("LoadingCanvas"));
  game.Wait(0.2f);
  EXPECT_FALSE(s.Active("LoadingCanvas"));
  EXPECT_TRUE(s.Net().records().shows.empty());
  // The spent budget was restored and a fresh load asked for.
  EXPECT_EQ(s.Requests(AdKind::Interstitial), 3);
}

TEST(AdFacade, AnInterstitialActionRunsOnceWhenTheAdvertCloses) {
  AdsHost s;
  s.Ads([](adnet::AdNetworkSettings& a) { a.presentSeconds = 1; });
  app::GameHost& game = s.BootToMenu(10.5f);
  int runs = 0;
  // This calls the service directly, without the facade's overlay wait. With an advert of 1 s, the
  // action must still be pending after 1 s and have run by 2 s.
  s.Service().ShowInterstitialAd_2([&] { ++runs; });
  game.Wait(1);
  EXPECT_EQ(runs, 0);
  game.Wait(1);
  EXPECT_EQ(runs, 1);
  game.Wait(1);  // the next interstitial loads
  // The second show passes no action. If the service kept the earlier one after running it, runs
  // would reach 2 when this advert closes.
  s.Service().ShowInterstitialAd();
  game.Wait(2);
  EXPECT_EQ(s.Shows(AdKind::Interstitial), 2);
  EXPECT_EQ(runs, 1);
}

TEST(AdFacade, FocusJustAfterAnInterstitialShowsNoAppOpenAdvert) {
  AdsHost s;
  // Hiding the box banner also changes canShowAppOpen, so the menu's repeated hide is kept out of
  // this case; the next test covers it.
  s.WithoutMenu();
  s.Ads([](adnet::AdNetworkSettings& a) { a.presentSeconds = 2; });
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  ASSERT_TRUE(s.Service().IsAppOpenAvailable());
  game.Call("admanager.ShowGenericVideoAd");
  game.Wait(1.6f + 2 + 0.1f);  // shown, then closed
  ASSERT_FALSE(s.Service().isShowingAd);
  // The interstitial opens about 1.5 s after the call and closes at about 3.5 s. Focus thus
  // returns about 0.7 s after the close the first time and 1.3 s the second time, on either side
  // of the hold's end.
  AwayFor(game, 0.5f);
  EXPECT_EQ(s.Shows(AdKind::AppOpen), 0);
  AwayFor(game, 0.6f);
  EXPECT_EQ(s.Shows(AdKind::AppOpen), 1);
  // Closing it asks for the next one.
  game.Wait(2.5f);
  EXPECT_EQ(s.Requests(AdKind::AppOpen), 2);
}

TEST(AdFacade, InTheMenuFocusJustAfterAnInterstitialShowsNoAppOpenAdvert) {
  // The menu takes the box banner down every 2 s, also while the
  // interstitial is on screen and in the second after it closed.
  AdsHost s;
  // Four seconds on screen is longer than the menu's 2 s cycle, so at least one box banner hide
  // lands while the interstitial is up.
  s.Ads([](adnet::AdNetworkSettings& a) { a.presentSeconds = 4; });
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  ASSERT_TRUE(s.Service().IsAppOpenAvailable());
  game.Call("admanager.ShowGenericVideoAd");
  game.Wait(1.6f);
  ASSERT_TRUE(s.Service().isShowingAd);
  // The advert runs from about 1.5 to 5.5 s and the checks fall at 2.6, 3.6, 4.6 and 5.6 s. The
  // last finds it closed, hence the condition inside the loop.
  for (int i = 0; i < 4; ++i) {
    game.Wait(1);
    if (s.Service().isShowingAd) {
      EXPECT_FALSE(s.Service().canShowAppOpen);
    }
  }
  ASSERT_FALSE(s.Service().isShowingAd);
  AwayFor(game, 0.5f);
  EXPECT_EQ(s.Shows(AdKind::AppOpen), 0);
}

TEST(AdFacade, AFailedInterstitialShowLiftsTheAppOpenHoldAsAClosedOneDoes) {
  AdsHost s;
  s.WithoutMenu();
  s.Ads([](adnet::AdNetworkSettings& a) {
    a.showFails[static_cast<int>(AdKind::Interstitial)] = true;
  });
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  game.Call("admanager.ShowGenericVideoAd");
  // The failure comes at about 1.5 s, when the advert would have been presented. The hold is still
  // on just after it and must be gone about 1.2 s after the failure.
  game.Wait(1.6f);
  EXPECT_EQ(s.Shows(AdKind::Interstitial), 0);
  EXPECT_FALSE(s.Service().canShowAppOpen);
  game.Wait(1.1f);
  EXPECT_TRUE(s.Service().canShowAppOpen);
  game.Blur();
  game.Focus();
  game.Frames(1);
  EXPECT_EQ(s.Shows(AdKind::AppOpen), 1);
}

TEST(AdFacade, FocusWithoutAnAppOpenAdvertLoadsOne) {
  AdsHost s;
  // At 8 s the scheduled first app-open load, about 14.1 s after boot, is still ahead, so the
  // request seen below comes from the focus.
  app::GameHost& game = s.BootToMenu(8);
  ASSERT_EQ(s.Requests(AdKind::AppOpen), 0);
  game.Blur();
  game.Focus();
  EXPECT_EQ(s.Requests(AdKind::AppOpen), 1);
  EXPECT_EQ(s.Shows(AdKind::AppOpen), 0);
}

TEST(AdFacade, TheBoxBannerHoldsBackAppOpenAdvertsWhileUp) {
  AdsHost s;
  // An app-open advert is ready from the start, so the zero count below is due to the box banner
  // and not to a missing advert. No Wait is used between the steps, because the menu would take
  // the banner down by itself.
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  ASSERT_TRUE(game.Call("admanager.showBoxBanner").ok);
  EXPECT_TRUE(s.BannerVisible(Ids().mediumRectangleBannerID));
  EXPECT_FALSE(s.Service().canShowAppOpen);
  game.Blur();
  game.Focus();
  EXPECT_EQ(s.Shows(AdKind::AppOpen), 0);
  ASSERT_TRUE(game.Call("admanager.hideBoxBanner").ok);
  EXPECT_FALSE(s.BannerVisible(Ids().mediumRectangleBannerID));
  EXPECT_TRUE(s.Service().canShowAppOpen);
  game.Blur();
  game.Focus();
  EXPECT_EQ(s.Shows(AdKind::AppOpen), 1);
}

TEST(AdFacade, HidingThePortraitBannerWhileItLoadsHoldsWhenTheLoadCompletes) {
  AdsHost s;
  // Banner loads start about 7.1 s after boot, so with 2 s of latency both the show and the hide
  // at 7.3 s arrive before the load completes.
  s.Ads([](adnet::AdNetworkSettings& a) { a.loadLatency = 2; });
  app::GameHost& game = s.BootToMenu();
  game.Call("admanager.ShowbannerTopPotrait");
  ASSERT_TRUE(game.Call("admanager.HideBannerTopPotrait").ok);
  game.Frames(1);
  EXPECT_FALSE(s.Service().iAmShowingSmallBannerPotrait);
  game.Wait(2.1f);
  EXPECT_TRUE(s.Service().smallBannerLoadedPotrait);
  EXPECT_FALSE(s.BannerVisible(Ids().topCenterBannerIDPotrait));
  game.Call("admanager.ShowbannerTopPotrait");
  EXPECT_TRUE(s.BannerVisible(Ids().topCenterBannerIDPotrait));
  ASSERT_TRUE(game.Call("admanager.HideBannerTopPotrait").ok);
  game.Frames(1);
  EXPECT_FALSE(s.BannerVisible(Ids().topCenterBannerIDPotrait));
  EXPECT_FALSE(s.Service().iAmShowingSmallBannerPotrait);
}

TEST(AdFacade, AddsSwapsTheTopBannerForThePortraitOneAfterASecondOfGameTime) {
  AdsHost s;
  s.WithoutMenu();
  app::GameHost& game = s.BootToMenu(8);
  game.Call("admanager.showBannerTop");
  ASSERT_TRUE(s.BannerVisible(Ids().topCenterBannerID));
  AddSwitch<game::Adds>(game, "PuzzleScreen");
  game.Frames(1);
  EXPECT_FALSE(s.BannerVisible(Ids().topCenterBannerID));
  EXPECT_FALSE(s.BannerVisible(Ids().topCenterBannerIDPotrait));
  // Two real seconds with the game frozen must not bring the portrait banner up; 1.1 s at normal
  // speed then does.
  engine::Time::SetTimeScale(0);
  game.Wait(2);
  EXPECT_FALSE(s.BannerVisible(Ids().topCenterBannerIDPotrait));
  engine::Time::SetTimeScale(1);
  game.Wait(1.1f);
  EXPECT_TRUE(s.BannerVisible(Ids().topCenterBannerIDPotrait));
}

TEST(AdFacade, CallsWithoutABoundServiceDoNothing) {
  AdsHost s;
  s.WithoutMenu();
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  // Only the facade's reference is cleared and the service itself lives on, which is why
  // GetAdmobReference can bind it again at the end.
  s.Facade().admob.Reset();
  for (const char* op : {"showBannerTop", "showBoxBanner", "ShowbannerTopPotrait"})
    ASSERT_TRUE(game.Call(std::string("admanager.") + op).ok);
  game.Call("admanager.ShowRewardedVideAdGeneric", 1);
  game.Wait(3);
  EXPECT_EQ(s.Coins(), 0);
  EXPECT_TRUE(s.Net().records().shows.empty());
  // This can be empty only because the real menu, which shows the top banner itself, was replaced.
  EXPECT_TRUE(s.Net().records().bannerVisibility.empty());
  ASSERT_TRUE(game.Call("admanager.GetAdmobReference").ok);
  EXPECT_EQ(s.Facade().admob, game::AdmobAds::instance);
}

}  // namespace
