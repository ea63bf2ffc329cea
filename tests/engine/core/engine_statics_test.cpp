// Two games in one process share no process-wide state.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

int g_resets = 0;
// Registered before main runs, so the function is called for each engine constructed afterwards.
const engine::ResetWithEachEngine kCountResets([] { ++g_resets; });

TEST(EngineStaticsTest, EachNewEngineResetsProcessWideStateAndStartsAFreshLog) {
  // Other tests in this process may have made engines already, so only the difference counts.
  const int before = g_resets;
  engine::Log::Error("left by an earlier game");
  {
    engine::Engine first;
    EXPECT_EQ(g_resets, before + 1);
    EXPECT_FALSE(engine::Log::Contains("left by an earlier game"));
    engine::Log::Info("first game");
    // Built while the first engine is still alive, which shows that construction triggers the
    // reset.
    engine::Engine second;
    EXPECT_EQ(g_resets, before + 2);
    EXPECT_FALSE(engine::Log::Contains("first game"));
  }
  engine::Engine third;
  EXPECT_EQ(g_resets, before + 3);
}

}  // namespace
