#include <set>

#include <gmock/gmock.h>

#include "content/derby/derby_levels.h"
#include "derby_test_support.h"

using content::levels::LevelFiles;
using content::levels::LoadLevelFile;

// Every file of the derby folder loads and holds what the mode needs, and
// the levels use all three arenas.
TEST(DerbyLevelFiles, EveryFileIsSoundAndTheArenasVary) {
  const auto files = LevelFiles(content::derby::kLevelFolder);
  ASSERT_EQ(files.size(), static_cast<size_t>(content::derby::kDerbyLevelCount));
  std::set<std::string> arenas;
  int lastOpponents = 0;
  float lastHunters = 0, lastSpeed = 0, lastPerHit = 100;
  for (int level = 0; level < content::derby::kDerbyLevelCount; ++level) {
    const auto path = content::levels::LevelPath(content::derby::kLevelFolder,
                                                 content::derby::DerbyLevelStem(level));
    SCOPED_TRACE(path.string());
    const auto loaded = LoadLevelFile(path);
    ASSERT_TRUE(loaded) << loaded.error->Message();
    const auto& file = *loaded.level;
    EXPECT_THAT(content::levels::CheckLevel(file, content::derby::DerbyLevelRules()),
                testing::IsEmpty());
    EXPECT_THAT(content::derby::CheckDerbyLevel(file), testing::IsEmpty());
    EXPECT_TRUE(
        content::levels::StandsAboveTrack(file, file.Chain("spawnPoint")[0].pose.position, 2));
    arenas.insert(file.settings.Text("arena", ""));
    // The difficulty never falls as the levels rise: no smaller field, no
    // fewer hunters, no slower opponents, none that stands fewer hits.
    const int opponents = static_cast<int>(file.settings.Number("totalAICars", 0));
    const float hunters = file.settings.Number("maxHunters", 0);
    const float speed = file.settings.Number("Aispeed", 0);
    const float perHit = file.settings.Number("opponentDecreasingValue", 0);
    EXPECT_GE(opponents, lastOpponents);
    EXPECT_GE(hunters, lastHunters);
    EXPECT_GE(speed, lastSpeed);
    EXPECT_GT(perHit, 0);
    EXPECT_LE(perHit, lastPerHit);
    lastOpponents = opponents;
    lastHunters = hunters;
    lastSpeed = speed;
    lastPerHit = perHit;
  }
  EXPECT_EQ(arenas.size(), 3u);
}

// A level that cannot be read leaves the others at their own numbers.
TEST(DerbyLevelFiles, TheSceneKeepsEveryLevelAtItsIndex) {
  DerbyHost d(7);
  d.StartDerby();
  ASSERT_EQ(d.Igm().LevlesScript.size(), static_cast<size_t>(content::derby::kDerbyLevelCount));
  for (int i = 0; i < content::derby::kDerbyLevelCount; ++i)
    EXPECT_EQ(d.Igm().LevlesScript[static_cast<size_t>(i)]->gameObject().name,
              "LevlesScript" + std::to_string(i));
  EXPECT_EQ(d.Igm().AICar.size(), 4u);
}

// A saved level beyond the list starts nothing and says why.
TEST(DerbyLevelFiles, ALevelNumberOutsideTheListIsLoggedAndSkipped) {
  DerbyHost d(42);
  d.StartDerby();
  EXPECT_FALSE(d.Igm().Player);
  EXPECT_TRUE(d.Igm().AICar.empty());
  EXPECT_TRUE(engine::Log::ContainsPrefix("DerbyModeIGM: no derby level 42"));
}
