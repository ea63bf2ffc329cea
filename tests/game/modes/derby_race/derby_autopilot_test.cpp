#include <cstdio>

#include "content/derby/derby_levels.h"
#include "derby_autopilot.h"

namespace {

enum class Outcome { Won, Wrecked, TimeOver, Stalled };

const char* Name(Outcome o) {
  switch (o) {
    case Outcome::Won:
      return "won";
    case Outcome::Wrecked:
      return "lost";
    case Outcome::TimeOver:
      return "time over";
    case Outcome::Stalled:
      return "STALLED";
  }
  return "?";
}

struct Result {
  Outcome outcome = Outcome::Stalled;
  float seconds = 0;
  int health = 0;
  int left = 0;
  int chances = 0;
};

// Plays one level to its end with the autopilot at the wheel.
Result Play(int level) {
  DerbyHost d(level);
  d.StartRacing();
  DerbyAutopilot pilot(d);
  const float limit = d.Igm().timer + 10;
  Result run;
  for (float t = 0; t < limit; t += 0.1f) {
    pilot.Steer(0.1f);
    d.Wait(0.1f);
    run.seconds = t + 0.1f;
    run.health = d.Igm().Player ? d.PlayerScript().Health : 0;
    run.left = static_cast<int>(d.Igm().AICar.size());
    run.chances = d.Igm().TotalChancesleft;
    if (d.Igm().GameFinished && !d.Igm().levelCleared) {
      run.outcome = Outcome::Wrecked;
      break;
    }
    if (d.Igm().levelCleared) {
      run.outcome = Outcome::Won;
      d.Wait(5.2f);
      EXPECT_TRUE(d.Active("MissionCompletePanel"));
      break;
    }
    if (d.Active("timeFinishedPanel")) {
      run.outcome = Outcome::TimeOver;
      break;
    }
  }
  return run;
}

}  // namespace

// The menu's first five levels (and the warm-up before them) are won; every
// level ends one way or another, never in a stall. One test a level, so the
// levels drive side by side.
class DerbyAutopilotDrive : public ::testing::TestWithParam<int> {};

TEST_P(DerbyAutopilotDrive, PlaysTheLevelToAnEnd) {
  const int level = GetParam();
  const Result run = Play(level);
  std::printf("derby level %2d: %-9s after %5.1f s, health %3d, opponents left %d, chances %d\n",
              level, Name(run.outcome), run.seconds, run.health, run.left, run.chances);
  EXPECT_NE(run.outcome, Outcome::Stalled);
  if (level <= 5) {
    EXPECT_EQ(run.outcome, Outcome::Won);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DerbyAutopilotDrive,
                         ::testing::Range(0, content::derby::kDerbyLevelCount));
