/*
 * Checks when the advert service loads, retries and shows each kind of advert, and which device
 * conditions stop it. Device options and network settings are put in place before boot, since the
 * service acts on them as it starts. Each test then lets the load schedule run for a chosen time
 * and reads the requests and banners that the network recorded. Operations are called by name on
 * the facade or on the service itself, and the service's own flags are compared with what is
 * really on screen.
 */
#include <gtest/gtest.h>

#include "ads_test_support.h"
#include "content/settings/startup_settings.h"
#include "engine/device/device.h"

using adnet::AdKind;

namespace {

const content::AdServiceSettings& Ids() {
  return content::Startup().ads;
}

TEST(AdService, MemoryDecidesWhichAdvertKindsAreLoaded) {
  // The rows sit on and beside both limits to pin down the comparisons. Exactly 1024 MB is enough
  // for the three banners, but interstitials, rewarded interstitials and app-open adverts need
  // more than that, and rewarded adverts need more than 1500 MB.
  struct Case {
    int memory;
    int banners, interstitials, rewarded, rewardedInterstitials, appOpens;
  };
  // The shipped limits: 1024 MB for adverts, 1500 MB for rewarded adverts.
  const Case cases[] = {
      {1023, 0, 0, 0, 0, 0}, {1024, 3, 0, 0, 0, 0}, {1025, 3, 1, 0, 1, 1},
      {1500, 3, 1, 0, 1, 1}, {1501, 3, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memory);
    // Each row needs a fresh host, because memory has to be set before boot and the request
    // records add up over a run.
    AdsHost s;
    s.options.memoryMB = c.memory;
    s.BootToMenu(AdsHost::kEverythingLoaded);
    EXPECT_EQ(s.Requests(AdKind::Banner), c.banners);
    EXPECT_EQ(s.Requests(AdKind::Interstitial), c.interstitials);
    EXPECT_EQ(s.Requests(AdKind::Rewarded), c.rewarded);
    EXPECT_EQ(s.Requests(AdKind::RewardedInterstitial), c.rewardedInterstitials);
    EXPECT_EQ(s.Requests(AdKind::AppOpen), c.appOpens);
  }
}

TEST(AdService, FirstLoadsAreSpreadOverTheFirstSecondsInRealTime) {
  AdsHost s;
  s.Configure([](engine::Engine& e) {
    // Even with the game frozen the schedule runs.
    e.Get<adnet::AdNetwork>().settings.initLatency = 0;
  });
  app::GameHost& game = s.BootToMenu();
  engine::Time::SetTimeScale(0);
  // With no initialisation latency the first recorded request is made as the platform comes up, so
  // its time serves as the origin for the offsets below. It has to exist by now, as the boot wait
  // ends shortly after the platform starts.
  const double init = s.Net().records().requests.at(0).time;
  // The remaining 8.2 s cover the latest first load, 7 s after initialisation.
  game.Wait(AdsHost::kEverythingLoaded - AdsHost::kMenuReached);
  auto firstOf = [&](AdKind kind) {
    for (const auto& r : s.Net().records().requests)
      if (r.kind == kind) return r.time - init;
    // A kind that was never requested gives -1, which is outside the tolerance of each expected
    // offset.
    return -1.0;
  };
  EXPECT_NEAR(firstOf(AdKind::Interstitial), 2, 0.05);
  EXPECT_NEAR(firstOf(AdKind::Rewarded), 4, 0.05);
  EXPECT_NEAR(firstOf(AdKind::RewardedInterstitial), 4, 0.05);
  EXPECT_NEAR(firstOf(AdKind::AppOpen), 7, 0.05);
}

TEST(AdService, ABannerShownBeforeItsLoadCompletesAppearsWhenItDoes) {
  AdsHost s;
  s.Ads([](adnet::AdNetworkSettings& a) { a.loadLatency = 2; });
  app::GameHost& game = s.BootToMenu();
  ASSERT_TRUE(game.Call("admanager.showBannerTop").ok);
  // The flag records that the banner is wanted, not that it is visible. The completed load reads
  // that wish, and only then does the banner appear.
  EXPECT_TRUE(s.Service().iAmShowingSmallBanner);
  EXPECT_FALSE(s.BannerVisible(Ids().topCenterBannerID));
  game.Wait(2.1f);
  EXPECT_TRUE(s.Service().smallBannerLoaded);
  EXPECT_TRUE(s.BannerVisible(Ids().topCenterBannerID));
  // Loaded but never asked for: they stay hidden.
  ASSERT_TRUE(s.Banner(Ids().topCenterBannerIDPotrait));
  EXPECT_TRUE(s.Banner(Ids().topCenterBannerIDPotrait)->loaded);
  EXPECT_FALSE(s.BannerVisible(Ids().topCenterBannerIDPotrait));
  EXPECT_FALSE(s.BannerVisible(Ids().mediumRectangleBannerID));
}

TEST(AdService, ABannerHiddenBeforeItsLoadCompletesStaysHiddenWhenItDoes) {
  AdsHost s;
  s.Ads([](adnet::AdNetworkSettings& a) { a.loadLatency = 2; });
  app::GameHost& game = s.BootToMenu();
  game.Call("admanager.showBannerTop");
  // This hide has nothing on screen to remove; it has to withdraw the wish, or the completed load
  // would bring the banner up. A later show works at once because the load itself was not
  // cancelled.
  game.Call("admanager.HideBannerTop");  // still loading
  EXPECT_FALSE(s.Service().iAmShowingSmallBanner);
  game.Wait(2.1f);
  EXPECT_TRUE(s.Service().smallBannerLoaded);
  EXPECT_FALSE(s.BannerVisible(Ids().topCenterBannerID));
  game.Call("admanager.showBannerTop");
  EXPECT_TRUE(s.BannerVisible(Ids().topCenterBannerID));
  game.Call("admanager.HideBannerTop");
  EXPECT_FALSE(s.Service().iAmShowingSmallBanner);
  EXPECT_FALSE(s.BannerVisible(Ids().topCenterBannerID));
}

TEST(AdService, BannerPositionsFollowTheShowOperation) {
  struct Case {
    const char* op;
    adnet::AdPosition position;
  };
  using P = adnet::AdPosition;
  const Case cases[] = {
      {"ShowTopCenterBannerAdmob", P::Top},    {"ShowTopRightBanner", P::TopRight},
      {"ShowTopLeftBanner", P::TopLeft},       {"ShowBottomCenterBanner", P::Bottom},
      {"ShowBottomLeftBanner", P::BottomLeft}, {"ShowBottomRightBanner", P::BottomRight}};
  AdsHost s;
  // Banners are requested at about 7.1 s and answered half a second later, so at 8 s they are
  // loaded and a show takes effect immediately.
  app::GameHost& game = s.BootToMenu(8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    // All six operations work on the same banner object and no hide comes between them, so a show
    // must also move a banner that is already up.
    ASSERT_TRUE(game.Call(std::string("AdmobAds.") + c.op).ok);
    EXPECT_EQ(s.Service().topCenterBannerAdmob->position(), c.position);
    EXPECT_TRUE(s.Service().topCenterBannerAdmob->visible());
  }
  const Case large[] = {{"ShowBottomRightLargeBanner", P::BottomRight},
                        {"ShowTopLeftLargeBanner", P::TopLeft},
                        {"ShowTopRightLargeBanner", P::TopRight},
                        {"ShowBottomLeftLargeBanner", P::BottomLeft}};
  for (const Case& c : large) {
    SCOPED_TRACE(c.op);
    ASSERT_TRUE(game.Call(std::string("AdmobAds.") + c.op).ok);
    EXPECT_EQ(s.Service().mediumRectangleBannerAdmob->position(), c.position);
    EXPECT_TRUE(s.Service().mediumRectangleBannerAdmob->visible());
  }
  // Hiding takes the large banner off the screen but leaves iAmShowingLargeBanner set, so that
  // flag does not tell whether it is visible.
  game.Call("AdmobAds.HideLargeBannerAdmob");
  EXPECT_FALSE(s.Service().mediumRectangleBannerAdmob->visible());
  EXPECT_TRUE(s.Service().iAmShowingLargeBanner);
}

TEST(AdService, AFailedLoadIsRetriedOnceFourSecondsLaterAndNotAgain) {
  AdsHost s;
  s.Ads([](adnet::AdNetworkSettings& a) {
    a.SetFill(AdKind::RewardedInterstitial, false);
    a.SetFill(AdKind::Interstitial, false);
  });
  // The rewarded interstitial is requested at about 11.1 s, refused at 11.6 s, retried at 15.6 s
  // and refused again at 16.1 s. A further retry would come at about 20.1 s, so running to 30 s
  // would reveal it.
  app::GameHost& game = s.BootToMenu(30);
  EXPECT_EQ(s.Requests(AdKind::RewardedInterstitial), 2);
  EXPECT_EQ(s.Requests(AdKind::Interstitial), 2);
  std::vector<double> times;
  for (const auto& r : s.Net().records().requests)
    if (r.kind == AdKind::RewardedInterstitial) times.push_back(r.time);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[1] - times[0], 0.5 + 4, 0.05);  // the answer, then the retry delay
  // Zero means the single retry has been used up; a show attempt restores it.
  EXPECT_EQ(s.Service().rewardedInterstitialReloadRequests, 0);
  (void)game;
}

TEST(AdService, WithoutNetworkFailedLoadsAreNotRetriedAndNetworkOnlyLoadsAreSkipped) {
  AdsHost s;
  s.options.network = engine::NetworkReachability::NotReachable;
  // Thirty seconds leave ample time for a retry 4 s after a failure, so a count of 1 means that
  // none was made.
  s.BootToMenu(30);
  EXPECT_EQ(s.Requests(AdKind::Interstitial), 1);
  EXPECT_EQ(s.Requests(AdKind::Rewarded), 1);
  EXPECT_EQ(s.Requests(AdKind::AppOpen), 0);
  EXPECT_EQ(s.Requests(AdKind::Banner), 2);  // the top banners; the box banner needs the network
  // The retry is still unspent: without a network the failure does not use it.
  EXPECT_EQ(s.Service().interstitialReloadRequests, 1);
}

TEST(AdService, AnExcludedDeviceModelGetsNoBannersForTheWholeRun) {
  for (const char* model : {"SM-J200H", "Galaxy SM-G530FZ"}) {
    SCOPED_TRACE(model);
    AdsHost s;
    s.options.model = model;
    app::GameHost& game = s.BootToMenu(12);
    EXPECT_FALSE(s.Service().deviceEligble);
    EXPECT_FALSE(s.Service().smallBanner);
    EXPECT_FALSE(s.Service().rectangleBanner);
    game.Call("admanager.showBannerTop");
    game.Call("admanager.showBoxBanner");
    // The show calls come after boot to make sure that asking for a banner does not create or load
    // one late.
    game.Call("admanager.ShowbannerTopPotrait");
    game.Wait(5);
    EXPECT_EQ(s.Requests(AdKind::Banner), 0);
    EXPECT_TRUE(s.Net().records().banners.empty());
    // The exclusion covers banners only; interstitials are still loaded on these devices.
    EXPECT_GE(s.Requests(AdKind::Interstitial), 1);
  }
}

TEST(AdService, AModelNotListedKeepsItsBannersAndTheTestIsCaseSensitive) {
  // The second name is an excluded model written in lower case.
  for (const char* model : {"Pixel 7", "sm-j200h"}) {
    SCOPED_TRACE(model);
    AdsHost s;
    s.options.model = model;
    s.BootToMenu(8);
    EXPECT_TRUE(s.Service().deviceEligble);
    EXPECT_EQ(s.Requests(AdKind::Banner), 3);
  }
}

TEST(AdService, AFailedInitialisationIsReportedAndNothingIsEverLoaded) {
  AdsHost s;
  s.Ads([](adnet::AdNetworkSettings& a) { a.initFails = true; });
  app::GameHost& game = s.BootToMenu(20);
  EXPECT_TRUE(engine::Log::Contains("Initialize Issue"));
  EXPECT_TRUE(game.Call("admanager.ShowRewardedVideAdGeneric", 1).ok);
  EXPECT_TRUE(game.Call("admanager.ShowGenericVideoAd").ok);
  // Three seconds are more than the roughly 1.5 s an advert takes from call to presentation, so a
  // late load or grant would be seen.
  game.Wait(3);
  EXPECT_TRUE(s.Net().records().requests.empty());
  EXPECT_EQ(s.Coins(), 0);
}

TEST(AdService, TheScreenNeverSleepsOnceTheServiceStarts) {
  AdsHost s;
  app::GameHost& game = s.BootToMenu();
  // Checked 7.3 s after boot, just after the advertising object has woken.
  EXPECT_EQ(game.device().sleepTimeout, engine::Device::kNeverSleep);
}

}  // namespace
