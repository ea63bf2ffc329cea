// Every race level, raced by the autopilot on the player's car (the first,
// slowest car) along the level's racing line against the real opponents.
#include <cstdio>

#include "race_test_support.h"

namespace {

// A race counts as finished when the win or the fail panel is up. A respawn does not end it, and
// ahead stays -1 if the level has no FinishLine to ask.
struct Result {
  bool finished = false, won = false;
  float time = 0;
  int respawns = 0, ahead = -1;
};

Result RaceLevel(int n) {
  RaceHost s;
  s.Race(n);
  auto& pilot = s.Player().AddComponent<vehicle::Autopilot>();
  pilot.SetRoute(s.Level().racingLine, s.Level().racingLineClosed);
  // The engine's clock also runs while the cars are held, so that time is added to the level's
  // timer. The limit ends the loop even if no panel appears.
  const float limit = s.Level().LevelTimer + RaceHost::kReleased;
  const auto* finish = s.Zone("Finish").GetComponent<game::FinishLine>();
  auto decided = [&] { return s.Shown("CongratulationPanel") || s.Shown("YouFailPanel"); };
  while (engine::Time::time() < limit && !decided() && !s.Shown("timeFinishedPanel"))
    s.host->Frames(5);
  Result r;
  r.won = s.Race().GameFinished;
  r.finished = decided();
  // Leaves out the wait before the release, so this is driving time.
  r.time = engine::Time::time() - RaceHost::kReleased;
  r.respawns = s.Script().CarRespawn;
  r.ahead = r.won ? 0 : (finish ? finish->position : -1);
  return r;
}

class RaceAutopilot : public testing::TestWithParam<int> {};

// The menu's levels, 1 to 10.
TEST_P(RaceAutopilot, FinishesTheRaceAndWinsTheFirstThree) {
  const int n = GetParam();
  const Result r = RaceLevel(n);
  std::printf("race level %d: %s, %.1f s, opponents ahead %d, respawns %d\n", n,
              r.won ? "won" : (r.finished ? "lost" : "did not finish"), r.time, r.ahead,
              r.respawns);
  // Finishing is asked of all the levels run here, winning only of levels 1 to 3.
  EXPECT_TRUE(r.finished);
  if (n <= 3) {
    EXPECT_TRUE(r.won);
  }
}

// Range leaves out its end value, so the last level run is kRaceLevelCount - 1, and level 0 is not
// run.
INSTANTIATE_TEST_SUITE_P(EveryLevel, RaceAutopilot,
                         testing::Range(1, content::race::kRaceLevelCount));

}  // namespace
