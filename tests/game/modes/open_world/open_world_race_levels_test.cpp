/*
 * Checks the level files of the night and day race series, then has the autopilot drive the races
 * those files define. The first test reads files straight from each folder with no scene running.
 * The drive test is parameterised by a series and a zero-based level index, which it stores under
 * the series' key before going through the main menu into the race scene. Both take their series
 * from one table, so a file added to a folder is checked and raced without further edits.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "content/autopilot/autopilot_switch.h"
#include "content/levels/level_file.h"
#include "content/levels/level_rules.h"
#include "content/open_world_race/race_parts.h"
#include "content/open_world_race/race_scenes.h"
#include "kits/vehicle/autopilot.h"
#include "race_test_support.h"

namespace race = content::open_world_race;
namespace levels = content::levels;

namespace {

struct Series {
  std::string_view folder;
  const char* scene;
  const char* key;
};
constexpr Series kSeries[] = {{race::kNightFolder, kNight, "RaceLevelNu"},
                              {race::kDayFolder, kDay, "RaceLevelNu2"}};

// Checkpoints "CheckPoint1" onward with no gap, as the counters need them.
int CheckpointCount(const levels::LevelFile& level) {
  int last = 0;
  for (const levels::Zone& z : level.zones) {
    const int n = game::RaceCheckpointNumber(z.name);
    if (n > 0) last = std::max(last, n);
  }
  // The highest number is known by now, so a gap shows up as a missing name: checkpoints 1, 2 and
  // 4 give last = 4, and the search for 3 returns -3. The negative result fails the caller's
  // minimum of 3 and prints which checkpoint is absent. No checkpoints at all gives 0.
  for (int n = 1; n <= last; ++n) {
    bool found = false;
    for (const levels::Zone& z : level.zones) found |= z.name == "CheckPoint" + std::to_string(n);
    if (!found) return -n;
  }
  return last;
}

}  // namespace

TEST(OpenWorldRaceLevels, EveryCourseFileIsSound) {
  const levels::LevelRules rules = race::RaceLevelRules();
  for (const Series& series : kSeries) {
    const auto files = levels::LevelFiles(series.folder);
    EXPECT_GE(files.size(), 5u) << series.folder;
    for (const auto& path : files) {
      SCOPED_TRACE(path.string());
      const levels::LoadResult loaded = levels::LoadLevelFile(path);
      // Ends the whole test at the first file that fails to load, because the level is
      // dereferenced next. Rule problems below are only added as failures, so one run lists them
      // all.
      ASSERT_TRUE(loaded) << loaded.error->Message();
      const levels::LevelFile& level = *loaded.level;
      for (const std::string& problem : levels::CheckLevel(level, rules)) ADD_FAILURE() << problem;
      EXPECT_GE(CheckpointCount(level), 3);
      EXPECT_LE(CheckpointCount(level), game::RaceGameManager_In_OpenWorld::kLastPlayerCheckpoint);
      const int opponents = static_cast<int>(level.settings.Number("opponents", 0));
      // Opponents count from 0, unlike checkpoints: three opponents need opponentSpawn0 to
      // opponentSpawn2 and route0 to route2.
      for (int o = 0; o < opponents; ++o) {
        EXPECT_TRUE(level.FindPose("opponentSpawn" + std::to_string(o))) << o;
        EXPECT_GE(level.Chain("route" + std::to_string(o)).size(), 2u) << o;
      }
      bool finish = false;
      for (const levels::Zone& z : level.zones) finish |= z.name == "FinishLine";
      EXPECT_TRUE(finish);
    }
  }
}

namespace {

struct RaceCase {
  Series series;
  int level;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RaceCase.
void PrintTo(const RaceCase& c, std::ostream* os) {
  *os << c.series.scene << " level " << c.level;
}

std::vector<RaceCase> EveryRace() {
  std::vector<RaceCase> cases;
  for (const Series& series : kSeries) {
    const int count = static_cast<int>(levels::LevelFiles(series.folder).size());
    for (int k = 0; k < count; ++k) cases.push_back({series, k});
  }
  return cases;
}

}  // namespace

// The autopilot races every level of both series on the player's car: each
// race is finished, and the standing and time are reported. One test a race,
// so the races run side by side.
class OpenWorldRaceDrive : public ::testing::TestWithParam<RaceCase> {};

TEST_P(OpenWorldRaceDrive, TheAutopilotFinishesTheRaceAndWinsTheFirstThree) {
  constexpr float kMaxRace = 150;  // seconds of game time
  const auto& [series, k] = GetParam();
  RaceHost s;
  s.Make();
  s.host->SetInt(series.key, k);
  // Launched from the menu, as the player launches it.
  ASSERT_TRUE(s.host->Start("MainMenu").ok);
  s.host->Frames(3);
  // Compared as a string_view, since == on two char pointers would compare addresses.
  const bool night = std::string_view(series.scene) == kNight;
  ASSERT_TRUE(s.host
                  ->Call(night ? "MainMenuManager.Showing_Night_Race_Enviornment"
                               : "MainMenuManager.Showing_Day_Race_Enviornment")
                  .ok);
  s.host->Frames(3);
  ASSERT_EQ(s.Scene(), series.scene);
  app::GameHost& game = *s.host;
  game.Wait(kStartSequence + 0.1f);
  game::RaceGameManager_In_OpenWorld& gm = s.Gm();
  ASSERT_TRUE(gm.RaceStart_Bool);
  ASSERT_TRUE(content::SetAutopilot(true));
  // Read after the start sequence, so the limit covers racing time only.
  const float start = game.engine().GetTime().time;
  auto& finish = *s.Finish().GetComponent<game::FinishLine_OpenWorld_Race>();
  int place = 0;
  while (game.engine().GetTime().time - start < kMaxRace) {
    game.Frames(1);
    if (!s.Controller().canControl) {
      // Position 0 becomes place 1, which leaves 0 to mean that time ran out.
      place = finish.position + 1;
      break;
    }
  }
  std::printf("[ race     ] %s level %d: %s, position %d of %d, %.1f s, %d checkpoints\n",
              series.scene, k, place ? "finished" : "NOT FINISHED", place, gm.CarsInRace(),
              gm.RaceTime(), gm.checkpoint_Counter_For_player);
  EXPECT_GT(place, 0) << "not finished in " << kMaxRace << " s";
  EXPECT_EQ(gm.checkpoint_Counter_For_player, gm.CheckpointsToFinish());
  // The standing on screen agrees with the line.
  EXPECT_EQ(gm.PlayerPosition(), place);
  // The index restarts in each series, so levels 0 to 2 of both must be won; later ones need only
  // be finished.
  if (k <= 2) {
    EXPECT_EQ(place, 1) << "the first three races are won";
  }
  game.Wait(3);
  EXPECT_TRUE(s.Shown(place == 1 ? gm.CongratulationPanel : gm.YouFailPanel));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, OpenWorldRaceDrive, ::testing::ValuesIn(EveryRace()),
                         [](const ::testing::TestParamInfo<RaceCase>& info) {
                           // Test names allow only letters, digits and underscores, and the day
                           // scene's name has a space, so the key is used: RaceLevelNu2_0.
                           return std::string(info.param.series.key) + "_" +
                                  std::to_string(info.param.level);
                         });
