// Every race level, started from the main menu's race buttons as a player
// starts it, and raced by the autopilot (switched on as qa and F8 switch it)
// on the player's first, slowest car against the real opponents.
#include <cstdio>

#include "content/autopilot/autopilot_switch.h"
#include "race_test_support.h"

namespace {

struct Result {
  bool finished = false, won = false;
  float time = 0;
  int respawns = 0, place = 0, standing = 0;
};

Result RaceLevel(int n) {
  RaceHost s;
  app::GameHost& game = s.Make();
  for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
           {"FirstTime", 1}, {"mode", 7}, {"RaceModeLock", 1}, {"UnlockedRaceLevels", 10}})
    game.SetInt(key, value);
  EXPECT_TRUE(game.Start("MainMenu").ok);
  game.Frames(2);
  s.Press("PlayBTN");
  s.Press("RaceButton");
  s.Press("RaceLevelBTNs" + std::to_string(n));
  game.Wait(4.5f);
  Result r;
  if (s.Scene() != "SecondMode" || s.Race().currentLevel != n) {
    ADD_FAILURE() << "the menu did not start race level " << n;
    return r;
  }
  EXPECT_TRUE(content::SetAutopilot(true));
  const float start = engine::Time::time();
  const float limit = start + s.Level().LevelTimer + RaceHost::kReleased;
  const auto* finish = s.Zone("Finish").GetComponent<game::FinishLine>();
  auto decided = [&] { return s.Shown("CongratulationPanel") || s.Shown("YouFailPanel"); };
  while (engine::Time::time() < limit && !s.Race().GameFinished && !s.Shown("YouFailPanel") &&
         !s.Shown("timeFinishedPanel"))
    game.Frames(5);
  // The standing the screen shows once the player is over the line.
  r.standing = s.Race().PlayerPosition();
  game.Wait(3.5f);
  r.won = s.Race().GameFinished;
  r.finished = decided();
  r.time = s.Race().RaceTime();
  r.respawns = s.Script().CarRespawn;
  r.place = r.won ? 1 : (finish ? finish->position + 1 : 0);
  return r;
}

class RaceAutopilot : public testing::TestWithParam<int> {};

// The menu's levels, 1 to 10.
TEST_P(RaceAutopilot, FinishesTheRaceAndWinsTheFirstThree) {
  const int n = GetParam();
  const Result r = RaceLevel(n);
  std::printf("race level %d: %s, place %d, %.1f s, respawns %d\n", n,
              r.won ? "won" : (r.finished ? "lost" : "did not finish"), r.place, r.time,
              r.respawns);
  EXPECT_TRUE(r.finished);
  // The standings on screen agree with the line.
  EXPECT_EQ(r.standing, r.place);
  if (n <= 3) {
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.place, 1);
  }
}

// Range leaves out its end value, so the last level run is kRaceLevelCount - 1, and level 0 is not
// run.
INSTANTIATE_TEST_SUITE_P(EveryLevel, RaceAutopilot,
                         testing::Range(1, content::race::kRaceLevelCount));

}  // namespace
