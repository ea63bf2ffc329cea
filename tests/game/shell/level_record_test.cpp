// A level's best is kept until it is beaten, and a bad figure never replaces it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/store/player_prefs.h"
#include "game/shell/level_record.h"
#include "shell_host.h"

namespace {

// The runs share one store, so their order matters: 80 is slower than 75.5, a second 75.5 is only
// a tie and not a new record, and 62.25 beats it.
TEST(LevelRecordTest, ATimeIsKeptOnlyWhenItBeatsTheBest) {
  ShellHost shell;
  shell.Make();
  struct Run {
    float seconds;
    bool isNew;
    float best;
  } runs[] = {
      {75.5f, true, 75.5f}, {80, false, 75.5f}, {75.5f, false, 75.5f}, {62.25f, true, 62.25f}};
  for (const Run& r : runs) {
    SCOPED_TRACE(r.seconds);
    const game::LevelRecord got = game::RecordTime("Derby", 3, r.seconds);
    EXPECT_EQ(got.isNew, r.isNew);
    EXPECT_FLOAT_EQ(got.best, r.best);
  }
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("BestTimeDerby3"), 62.25f);
  EXPECT_FLOAT_EQ(game::BestTime("Derby", 3), 62.25f);
  // Level 4 was never recorded and reads 0, so 0 means no time yet.
  EXPECT_EQ(game::BestTime("Derby", 4), 0);  // each level keeps its own
}

// Scores go the other way from times: 420 loses to 500, and 967 replaces it.
TEST(LevelRecordTest, AScoreIsKeptWhenHigher) {
  ShellHost shell;
  shell.Make();
  EXPECT_TRUE(game::RecordScore("Drift", 1, 500).isNew);
  EXPECT_FALSE(game::RecordScore("Drift", 1, 420).isNew);
  EXPECT_TRUE(game::RecordScore("Drift", 1, 967).isNew);
  EXPECT_FLOAT_EQ(game::BestScore("Drift", 1), 967);
}

// 0 and -3 are below 90, so a plain "smaller is better" test would accept them. A NaN compares
// false with everything and needs a check of its own.
TEST(LevelRecordTest, ImpossibleTimesAreRefusedAndLeaveTheBest) {
  ShellHost shell;
  shell.Make();
  game::RecordTime("Race", 1, 90);
  for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(game::RecordTime("Race", 1, bad).isNew);
    EXPECT_FLOAT_EQ(game::BestTime("Race", 1), 90);
  }
}

// Rounding carries into the seconds (9.999 gives 10.00), minutes do not turn into hours (3600
// gives 60:00.00), and zero shows dashes.
TEST(LevelRecordTest, TimesReadAsARaceClock) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{65.32f, "1:05.32"}, {9.999f, "0:10.00"}, {3600, "60:00.00"}, {0, "--:--.--"}};
  for (const Case& c : cases) EXPECT_EQ(game::FormatRaceTime(c.seconds), c.text);
  // With a new record the line leaves out BEST, since the time just driven is the best.
  EXPECT_EQ(game::RecordLine({65.32f, 65.32f, true, false}), "TIME 1:05.32   NEW RECORD!");
  EXPECT_EQ(game::RecordLine({70, 65.32f, false, true}), "TIME 1:10.00   BEST 1:05.32");
}

}  // namespace
