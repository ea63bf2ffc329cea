/*
 * Checks the dependency check that must succeed before the analytics app can be had. The check
 * finishes in the background, but its callback is delivered while the engine is being advanced.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/engine.h"
#include "kits/analytics/analytics_platform.h"

using namespace analytics;

namespace {

struct AnalyticsPlatformTest : ::testing::Test {
  engine::Engine engine;
  AnalyticsPlatform& platform = engine.Get<AnalyticsPlatform>();
};

TEST_F(AnalyticsPlatformTest, AnAvailableCheckCompletesOnTheMainLoopAndGivesTheApp) {
  platform.settings.checkSeconds = 0.2f;
  std::optional<int> status;
  std::thread::id where;
  platform.CheckAndFixDependenciesAsync([&](int s) {
    status = s;
    where = std::this_thread::get_id();
  });
  // Until the check has completed there is no app to hand out.
  EXPECT_FALSE(platform.DefaultInstance());
  engine.Advance(0.15f);
  EXPECT_FALSE(status);
  engine.Advance(0.1f);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, kAvailable);
  // The callback may touch game state without locking, because it runs on the thread that steps
  // the engine.
  EXPECT_EQ(where, std::this_thread::get_id());
  ASSERT_TRUE(platform.DefaultInstance());
  EXPECT_EQ(platform.DefaultInstance()->Name(), "[DEFAULT]");
  EXPECT_EQ(platform.checksPending(), 0u);
}

TEST_F(AnalyticsPlatformTest, AnUnavailableCheckReportsItsStatusAndGivesNoApp) {
  // The status is passed on as a plain integer, so even 42 must arrive unchanged.
  for (int s : {static_cast<int>(kUnavailableMissing), 42}) {
    platform.settings.dependencyStatus = s;
    std::optional<int> status;
    platform.CheckAndFixDependenciesAsync([&](int got) { status = got; });
    engine.Advance(0.2f);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, s);
    EXPECT_FALSE(platform.DefaultInstance());
  }
  EXPECT_EQ(platform.checksStarted(), 2);
}

// Uses no fixture, so that the engine can be destroyed inside the test. The flag is declared
// outside that scope because the pending callback refers to it.
TEST(AnalyticsPlatformTeardown, AnEngineGoingAwayWithACheckPendingJoinsItsThread) {
  bool called = false;
  {
    engine::Engine engine;
    engine.Get<AnalyticsPlatform>().CheckAndFixDependenciesAsync([&](int) { called = true; });
  }
  EXPECT_FALSE(called);
}

}  // namespace
