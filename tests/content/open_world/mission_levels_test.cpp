/*
 * Loads the drift and parking level files and holds each against the rules of its own series. The
 * drift courses are then compared with one another in the order LoadCourses returns them.
 */
#include <gtest/gtest.h>

#include "content/levels/level_rules.h"
#include "content/open_world/mission_courses.h"

namespace {

using namespace content;

TEST(MissionLevels, EveryDriftAndParkingFileIsSound) {
  struct Series {
    const char* folder;
    const levels::LevelRules& rules;
  };
  for (const Series& s : {Series{open_world::kDriftFolder, open_world::DriftRules()},
                          Series{open_world::kParkingFolder, open_world::ParkingRules()}}) {
    const auto files = levels::LevelFiles(s.folder);
    EXPECT_GE(files.size(), 8u) << s.folder;
    for (const auto& path : files) {
      const auto loaded = levels::LoadLevelFile(path);
      // The assertion ends the whole test at the first unreadable file, because the level is
      // dereferenced next. Rule problems only add failures, so one run lists them for each file.
      ASSERT_TRUE(loaded) << (loaded.error ? loaded.error->Message() : path.string());
      for (const std::string& problem : levels::CheckLevel(*loaded.level, s.rules))
        ADD_FAILURE() << path << ": " << problem;
    }
  }
}

TEST(MissionLevels, DriftTargetsRiseWithTheLevel) {
  const auto courses = open_world::LoadCourses(open_world::kDriftFolder);
  ASSERT_FALSE(courses.empty());
  // The comparison is strict, so two equal neighbours fail.
  for (size_t i = 1; i < courses.size(); ++i)
    EXPECT_GT(courses[i].settings.Number("target", 0), courses[i - 1].settings.Number("target", 0))
        << courses[i].name;
  for (const auto& course : courses)
    EXPECT_GE(course.Chain("checkpoints").size(), 3u) << course.name;
}

}  // namespace
