// Every stunt level file holds what the stunt scene needs, and a bad file
// is refused with the file and the field named.
#include <gtest/gtest.h>

#include "content/levels/level_file.h"
#include "content/levels/level_rules.h"
#include "content/stunt/stunt_levels.h"

namespace {

namespace lv = content::levels;

TEST(StuntLevels, EveryFileOfTheFolderIsASoundStuntLevel) {
  const auto files = lv::LevelFiles("stunt");
  EXPECT_EQ(files.size(), static_cast<size_t>(content::kHurdleTracks + content::kMegaRampTracks));
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const lv::LoadResult loaded = lv::LoadLevelFile(file);
    ASSERT_TRUE(loaded) << (loaded.error ? loaded.error->Message() : "");
    const auto problems = lv::CheckLevel(*loaded.level, content::StuntLevelRules());
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
  for (int n = 1; n <= content::kHurdleTracks; ++n)
    EXPECT_TRUE(std::filesystem::exists(lv::LevelPath("stunt", content::HurdleLevelStem(n))));
  for (int n = 1; n <= content::kMegaRampTracks; ++n)
    EXPECT_TRUE(std::filesystem::exists(lv::LevelPath("stunt", content::MegaRampLevelStem(n))));
}

TEST(StuntLevels, TheRulesCatchWhatTheSceneWouldMiss) {
  const lv::LoadResult good = lv::LoadLevelFile(lv::LevelPath("stunt", "hurdle1"));
  ASSERT_TRUE(good);
  struct Case {
    const char* what;
    std::function<void(lv::LevelFile&)> spoil;
    const char* field;
  };
  const Case cases[] = {
      {"no spawn point", [](lv::LevelFile& l) { l.poses.erase("spawnPoint"); }, "poses.spawnPoint"},
      {"a zone the game ignores", [](lv::LevelFile& l) { l.zones[1].name = "Boster"; }, "zones[1]"},
      {"no preview path", [](lv::LevelFile& l) { l.chains.erase("preview"); }, "chains.preview"},
      {"a driver in mid-air",
       [](lv::LevelFile& l) { l.poses["CharacterSpawnpoint"].position.x = 60; },
       "poses.CharacterSpawnpoint"},
      {"a clock out of range", [](lv::LevelFile& l) { l.settings.numbers["LevelTimer"] = -5; },
       "settings.LevelTimer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lv::LevelFile level = *good.level;
    c.spoil(level);
    const auto problems = lv::CheckLevel(level, content::StuntLevelRules());
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find(c.field), std::string::npos) << problems.front();
  }
}

}  // namespace
