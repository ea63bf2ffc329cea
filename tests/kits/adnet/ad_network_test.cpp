/*
 * Drives the ad network through an engine whose clock moves only when a test steps it, so
 * latencies and on-screen times can be checked on both sides of their limits. A test sets the
 * network's settings or the device profile, makes a request, advances the engine, then reads what
 * the callbacks left and what the network's records hold. Loads are answered in a later frame,
 * which is why checks follow an Advance or Step. Full-screen adverts and banners share the same
 * load settings but report through callbacks of their own.
 */
#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "kits/adnet/ad_network.h"

using namespace adnet;
using engine::Ref;

namespace {

// GoogleTest builds a new fixture for each test, so settings and records start afresh. The engine
// has to stay declared first, because the two references below are taken from it during
// construction.
struct AdNetworkTest : ::testing::Test {
  engine::Engine engine;
  AdNetwork& net = engine.Get<AdNetwork>();
  engine::Device& device = engine.Get<engine::Device>();

  // Half a second is why most tests advance by 0.6: one call that is just past the answer.
  void SetUp() override { net.settings.loadLatency = 0.5f; }

  // The flag tells "no answer yet" apart from an answer, since both start with no advert and no
  // error.
  struct LoadResult {
    bool answered = false;
    Ref<FullScreenAd> ad;
    std::optional<AdError> error;
  };
  // Returns at once with a slot that the callback fills during a later Advance or Step, so the
  // caller must keep the reference and step the engine before reading it.
  LoadResult& Load(AdKind kind, std::string unit = "unit-1", AdRequest request = {}) {
    results.emplace_back();
    LoadResult* slot = &results.back();
    // The lambda holds a bare pointer into the results, so the slot must keep its address until
    // the answer comes.
    net.LoadAd(kind, std::move(unit), request, [slot](Ref<FullScreenAd> ad, auto error) {
      slot->answered = true;
      slot->ad = ad;
      slot->error = error;
    });
    return *slot;
  }
  // A list, because adding an element leaves the others where they are. A vector could move them
  // on growth and leave pending callbacks and returned references dangling.
  std::list<LoadResult> results;
};

// Each round fills one kind and requests all four, so every pairing of requested and filled kind
// is covered, the failures as well as the success.
TEST_F(AdNetworkTest, EveryKindLoadsOrFailsByItsFillAndIsRecorded) {
  const std::vector<AdKind> kinds = {AdKind::Interstitial, AdKind::Rewarded,
                                     AdKind::RewardedInterstitial, AdKind::AppOpen};
  for (AdKind filled : kinds) {
    SCOPED_TRACE(AdKindName(filled));
    for (AdKind k : kinds) net.settings.SetFill(k, k == filled);
    std::vector<LoadResult*> answers;
    for (AdKind k : kinds) answers.push_back(&Load(k, AdKindName(k)));
    engine.Advance(0.6f);
    for (size_t i = 0; i < kinds.size(); ++i) {
      ASSERT_TRUE(answers[i]->answered);
      EXPECT_EQ(static_cast<bool>(answers[i]->ad), kinds[i] == filled);
      if (kinds[i] != filled) {
        ASSERT_TRUE(answers[i]->error);
        // A missing fill answers with 3, distinct from 2 without a network and 1 for an empty unit
        // id in the tests below.
        EXPECT_EQ(answers[i]->error->code, 3);
      } else {
        EXPECT_EQ(answers[i]->ad->kind(), filled);
        EXPECT_TRUE(answers[i]->ad->CanShowAd());
      }
    }
  }
  // Four rounds of four loads make 16. Index 5 is 1 * 4 + 1: the second round's second request,
  // which is Rewarded, with the kind's name as its unit id.
  EXPECT_EQ(net.records().requests.size(), 16u);
  EXPECT_EQ(net.records().requests[5].kind, AdKind::Rewarded);
  EXPECT_EQ(net.records().requests[5].unitId, "rewarded");
}

TEST_F(AdNetworkTest, RequestsKeepKeywordsAndExtras) {
  AdRequest request;
  request.keywords = {"game"};
  request.extras["npa"] = "1";
  Load(AdKind::Interstitial, "inter", request);
  ASSERT_EQ(net.records().requests.size(), 1u);
  const RequestRecord& r = net.records().requests[0];
  EXPECT_EQ(r.kind, AdKind::Interstitial);
  EXPECT_EQ(r.unitId, "inter");
  EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
  EXPECT_EQ(r.extras.at("npa"), "1");
}

// Loads run on unscaled time: with the time scale at 0 the answer is still absent at 0.9 s and
// there at 1.1 s, for a latency of 1 s.
TEST_F(AdNetworkTest, AnswersWaitTheLatencyInRealTimeEvenWhenTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  net.settings.loadLatency = 1.0f;
  LoadResult& r = Load(AdKind::Interstitial);
  engine.Advance(0.9f);
  EXPECT_FALSE(r.answered);
  engine.Advance(0.2f);
  EXPECT_TRUE(r.answered);
  EXPECT_TRUE(r.ad);
}

TEST_F(AdNetworkTest, AZeroLatencyAnswerStillComesInALaterFrame) {
  net.settings.loadLatency = 0;
  LoadResult& r = Load(AdKind::Rewarded);
  // The callback must not run inside LoadAd itself, so callers can finish their own setup before
  // the answer arrives.
  EXPECT_FALSE(r.answered);
  engine.Step();
  EXPECT_TRUE(r.answered);
}

TEST_F(AdNetworkTest, WithoutNetworkLoadsFailWithANetworkError) {
  device.profile.network = engine::NetworkReachability::NotReachable;
  LoadResult& r = Load(AdKind::Interstitial);
  Ref<BannerView> banner = net.CreateBanner("b", AdSize::Banner, AdPosition::Top);
  std::optional<AdError> bannerError;
  // Set before LoadAd so that the handler is in place whenever the answer comes.
  banner->onAdLoadFailed = [&](const AdError& e) { bannerError = e; };
  banner->LoadAd({});
  engine.Advance(0.6f);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code, 2);
  ASSERT_TRUE(bannerError);
  EXPECT_EQ(bannerError->code, 2);
  EXPECT_FALSE(banner->visible());
  // The requests were still made.
  EXPECT_EQ(net.records().requests.size(), 2u);
}

TEST_F(AdNetworkTest, AFailedInitialisationNeverCompletesAndLoadsThenFail) {
  net.settings.initFails = true;
  bool done = false;
  // The refusal shows at once in the return value; the completion callback then stays silent, and
  // a load still gets an error instead of being left without an answer.
  EXPECT_FALSE(net.Initialize([&] { done = true; }));
  LoadResult& r = Load(AdKind::Interstitial);
  engine.Advance(1.0f);
  EXPECT_FALSE(done);
  EXPECT_FALSE(net.initialized());
  ASSERT_TRUE(r.error);
  EXPECT_FALSE(r.ad);
  EXPECT_TRUE(engine::Log::ContainsPrefix("adnet: the ads platform failed"));
}

TEST_F(AdNetworkTest, InitialisationCompletesOnTheMainLoopAfterItsLatency) {
  net.settings.initLatency = 0.3f;
  bool done = false;
  EXPECT_TRUE(net.Initialize([&] { done = true; }));
  // The latency of 0.3 s lies between the two checks, at 0.25 s and 0.35 s.
  engine.Advance(0.25f);
  EXPECT_FALSE(done);
  engine.Advance(0.1f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(net.initialized());
  EXPECT_EQ(net.records().initialisations, 1);
}

// The bad id is reported through the load callback like other failures, and LoadAd returns
// normally.
TEST_F(AdNetworkTest, AnEmptyUnitIdIsAnInvalidRequest) {
  LoadResult& r = Load(AdKind::Interstitial, "");
  engine.Advance(0.6f);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code, 1);
}

// ---- full-screen adverts ----------------------------------------------------

struct Journal {
  // One list for all the events of an advert, so that a test can check their order and not just
  // that they happened.
  std::vector<std::string> lines;
  // Replaces the advert's three handlers with ones that capture this journal, so the journal must
  // neither move nor go away while the advert can still call them.
  void Watch(FullScreenAd& ad) {
    ad.onAdFullScreenContentOpened = [this] { lines.push_back("opened"); };
    ad.onAdFullScreenContentClosed = [this] { lines.push_back("closed"); };
    ad.onAdFullScreenContentFailed = [this](const AdError& e) {
      lines.push_back("failed:" + e.message);
    };
  }
};

// With a count of 3 s the advert is still up a little after 2.5 s and gone after about 3.1 s.
TEST_F(AdNetworkTest, ARewardedAdvertOpensRewardsThenClosesAfterItsCount) {
  net.settings.presentSeconds = 3;
  LoadResult& r = Load(AdKind::Rewarded, "rw");
  engine.Advance(0.6f);
  ASSERT_TRUE(r.ad);
  Journal j;
  j.Watch(*r.ad);
  // The reward goes into the same journal as the other events, which lets the last check place it
  // between opening and closing.
  r.ad->Show([&](const Reward&) { j.lines.push_back("reward"); });
  // An advert is spent as soon as Show is called, before any frame has run.
  EXPECT_FALSE(r.ad->CanShowAd());
  engine.Step();
  EXPECT_EQ(j.lines, std::vector<std::string>{"opened"});
  auto shown = net.Presented();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->kind, AdKind::Rewarded);
  EXPECT_EQ(shown->unitId, "rw");
  EXPECT_GT(shown->timeLeft, 2.5f);
  EXPECT_FALSE(shown->canClose);
  engine.Advance(2.5f);
  EXPECT_TRUE(net.Presented());
  engine.Advance(0.6f);
  EXPECT_FALSE(net.Presented());
  EXPECT_EQ(j.lines, (std::vector<std::string>{"opened", "reward", "closed"}));
  ASSERT_EQ(net.records().shows.size(), 1u);
  EXPECT_EQ(net.records().shows[0].kind, AdKind::Rewarded);
}

TEST_F(AdNetworkTest, ThePlayerClosesAnAdvertOnlyOnceItsCountHasRunOut) {
  // With automatic closing off, the advert stays up until ClosePresented succeeds, even long after
  // its count.
  net.settings.closeAutomatically = false;
  net.settings.presentSeconds = 2;
  LoadResult& r = Load(AdKind::Interstitial);
  engine.Advance(0.6f);
  Journal j;
  j.Watch(*r.ad);
  r.ad->Show();
  engine.Advance(1.0f);
  // Only 1 s of the 2 s count has passed, so the close is refused and the advert stays.
  EXPECT_FALSE(net.ClosePresented());
  engine.Advance(5.0f);
  ASSERT_TRUE(net.Presented());
  EXPECT_TRUE(net.Presented()->canClose);
  EXPECT_TRUE(net.ClosePresented());
  // No step comes between closing and this check, so the closed callback has to run within
  // ClosePresented.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"opened", "closed"}));
}

// Covers three reasons for failure: a kind set to fail, a screen already taken, and an advert used
// twice.
TEST_F(AdNetworkTest, ShowFailuresReachTheFailedCallback) {
  LoadResult& first = Load(AdKind::Interstitial, "a");
  LoadResult& second = Load(AdKind::AppOpen, "b");
  net.settings.showFails[static_cast<int>(AdKind::RewardedInterstitial)] = true;
  LoadResult& broken = Load(AdKind::RewardedInterstitial, "c");
  engine.Advance(0.6f);
  Journal j1, j2, j3;
  j1.Watch(*first.ad);
  j2.Watch(*second.ad);
  j3.Watch(*broken.ad);
  // Shown first to prove that a failed show does not occupy the screen: the next advert still
  // opens.
  broken.ad->Show([](const Reward&) {});
  first.ad->Show();
  second.ad->Show();  // while the first is on screen
  first.ad->Show();   // a second time
  engine.Step();
  EXPECT_EQ(j3.lines, std::vector<std::string>{"failed:The ad failed to show"});
  EXPECT_EQ(j2.lines, std::vector<std::string>{"failed:Another full-screen ad is showing"});
  EXPECT_EQ(j1.lines, (std::vector<std::string>{"opened", "failed:The ad has already been shown"}));
  // Four calls to Show leave one record, as only the one that opened is counted.
  EXPECT_EQ(net.records().shows.size(), 1u);
}

TEST_F(AdNetworkTest, ADestroyedAdvertAnswersNothing) {
  LoadResult& r = Load(AdKind::Interstitial);
  engine.Advance(0.6f);
  // A copy of the reference turns false too once the advert is destroyed, so holders can test it
  // instead of keeping a flag.
  Ref<FullScreenAd> ad = r.ad;
  ad->Destroy();
  engine.Step();
  EXPECT_FALSE(ad);
}

// ---- banners ----------------------------------------------------------------

TEST_F(AdNetworkTest, ABannerShowsItselfWhenLoadedUnlessHidden) {
  Ref<BannerView> shown = net.CreateBanner("top", AdSize::SmartBanner, AdPosition::Top);
  Ref<BannerView> hidden =
      net.CreateBanner("rect", AdSize::MediumRectangle, AdPosition::BottomLeft);
  int loads = 0;
  shown->onAdLoaded = [&] { ++loads; };
  shown->LoadAd({});
  hidden->LoadAd({});
  // Hiding while the load is pending is remembered: the banner loads but waits for Show.
  hidden->Hide();
  EXPECT_FALSE(shown->visible());
  engine.Advance(0.6f);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(shown->visible());
  EXPECT_TRUE(hidden->loaded());
  EXPECT_FALSE(hidden->visible());
  hidden->Show();
  EXPECT_TRUE(hidden->visible());
  hidden->Destroy();
  const auto& rec = net.records();
  ASSERT_EQ(rec.banners.size(), 2u);
  EXPECT_TRUE(rec.banners[0].visible);
  EXPECT_FALSE(rec.banners[1].visible);
  EXPECT_TRUE(rec.banners[1].destroyed);
  // The three changes are the first banner appearing, the second appearing on Show, and the second
  // going away on Destroy. Hiding a banner that was not yet on screen adds none.
  ASSERT_EQ(rec.bannerVisibility.size(), 3u);
  EXPECT_EQ(rec.bannerVisibility[0].bannerId, shown->id());
  EXPECT_TRUE(rec.bannerVisibility[1].visible);
  EXPECT_FALSE(rec.bannerVisibility[2].visible);
}

// The loaded callback runs before the banner is put on screen, so a Hide inside it leaves no trace
// in the visibility records.
TEST_F(AdNetworkTest, ABannerHiddenInsideItsLoadedCallbackNeverCountsAsShown) {
  Ref<BannerView> b = net.CreateBanner("top", AdSize::Banner, AdPosition::Top);
  b->onAdLoaded = [&] { b->Hide(); };
  b->LoadAd({});
  engine.Advance(0.6f);
  EXPECT_TRUE(b->loaded());
  EXPECT_FALSE(b->visible());
  EXPECT_TRUE(net.records().bannerVisibility.empty());
}

// Rectangles are measured from the top left of a 1280 by 720 screen. A 320 wide banner is centred
// at (1280 - 320) / 2 = 480 and its bottom place is 720 - 50 = 670; the 300 by 250 rectangle
// reaches the far edges from 980 and 470.
TEST_F(AdNetworkTest, BannerRectanglesFollowSizeAndPosition) {
  struct Case {
    AdSize size;
    AdPosition position;
    ScreenRect want;
  };
  const Case cases[] = {
      {AdSize::SmartBanner, AdPosition::Top, {0, 0, 1280, 50}},
      {AdSize::Banner, AdPosition::Top, {480, 0, 320, 50}},
      {AdSize::Banner, AdPosition::Bottom, {480, 670, 320, 50}},
      {AdSize::MediumRectangle, AdPosition::TopLeft, {0, 0, 300, 250}},
      {AdSize::MediumRectangle, AdPosition::TopRight, {980, 0, 300, 250}},
      {AdSize::MediumRectangle, AdPosition::BottomLeft, {0, 470, 300, 250}},
      {AdSize::MediumRectangle, AdPosition::BottomRight, {980, 470, 300, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AdSizeName(c.size)) + " " + AdPositionName(c.position));
    Ref<BannerView> b = net.CreateBanner("x", c.size, AdPosition::Top);
    // Moved after creation, so the result must follow the current position and not the one given
    // to CreateBanner.
    b->SetPosition(c.position);
    ScreenRect r = b->Rect(1280, 720);
    EXPECT_EQ(r.x, c.want.x);
    EXPECT_EQ(r.y, c.want.y);
    EXPECT_EQ(r.width, c.want.width);
    EXPECT_EQ(r.height, c.want.height);
  }
  // A smart banner's height depends on the screen: 32 at 360 high, 50 at 720 and 90 at 1080.
  EXPECT_EQ(BannerSize(AdSize::SmartBanner, 1920, 1080).height, 90);
  EXPECT_EQ(BannerSize(AdSize::SmartBanner, 640, 360).height, 32);
}

TEST_F(AdNetworkTest, ABannerWithoutFillStaysOffScreen) {
  net.settings.SetFill(AdKind::Banner, false);
  Ref<BannerView> b = net.CreateBanner("top", AdSize::Banner, AdPosition::Top);
  bool failed = false;
  b->onAdLoadFailed = [&](const AdError& e) { failed = e.code == 3; };
  b->LoadAd({});
  // Asking for the banner before the answer must not bring it up when the load then fails.
  b->Show();
  engine.Advance(0.6f);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(b->visible());
}

}  // namespace
