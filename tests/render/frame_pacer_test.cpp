/*
 * Checks how many whole milliseconds the pacer sleeps after a frame, given the refresh rate and
 * the time already spent.
 */
#include "render/frontend/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacerTest, AFastFrameSleepsOutTheDisplaysPeriodAndASlowOneNotAtAll) {
  struct Case {
    int refreshRate;
    double busy;  // seconds the frame took
    int sleepMs;
  };
  // At 60 Hz, 16.67 - 4 leaves 12.67 ms, cut to 12. Rates of 0 and -1 are paced like 60 Hz.
  for (const Case c : {Case{60, 0.004, 12}, Case{0, 0.004, 12}, Case{144, 0.001, 5},
                       Case{60, 0.02, 0}, Case{-1, 0.0, 16}}) {
    SCOPED_TRACE(testing::Message() << c.refreshRate << " Hz, " << c.busy << " s");
    const render::FramePacer pacer(render::FramePacer::PeriodFor(c.refreshRate));
    EXPECT_EQ(pacer.DelayMs(100.0, 100.0 + c.busy), c.sleepMs);
  }
}

}  // namespace
