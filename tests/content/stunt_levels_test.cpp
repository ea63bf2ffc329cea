// Every stunt level file holds what the stunt scene needs, and a bad file
// is refused with the file and the field named.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <set>

#include "content/levels/level_file.h"
#include "content/levels/level_rules.h"
#include "content/stunt/stunt_levels.h"

namespace {

namespace lv = content::levels;

TEST(StuntLevels, EveryFileOfTheFolderIsASoundStuntLevel) {
  const auto files = lv::LevelFiles("stunt");
  // The count must match exactly, so both a missing track and a stray file in the folder fail.
  EXPECT_EQ(files.size(), static_cast<size_t>(content::kHurdleTracks + content::kMegaRampTracks));
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const lv::LoadResult loaded = lv::LoadLevelFile(file);
    ASSERT_TRUE(loaded) << (loaded.error ? loaded.error->Message() : "");
    const auto problems = lv::CheckLevel(*loaded.level, content::StuntLevelRules());
    // Reading the first problem from an empty list would be undefined, but the message is
    // evaluated only on failure, when the list has an entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
  // The count above would not notice a misnamed file, so each track is also looked up by the stem
  // the game asks for.
  for (int n = 1; n <= content::kHurdleTracks; ++n)
    EXPECT_TRUE(std::filesystem::exists(lv::LevelPath("stunt", content::HurdleLevelStem(n))));
  for (int n = 1; n <= content::kMegaRampTracks; ++n)
    EXPECT_TRUE(std::filesystem::exists(lv::LevelPath("stunt", content::MegaRampLevelStem(n))));
}

// Strictly greater than zero on all three axes, since one flat or negative side leaves no volume
// to hit or enter.
bool Positive(const engine::Vector3& v) {
  return v.x > 0 && v.y > 0 && v.z > 0;
}

// What the shared rules do not know of a stunt track: every chain a line,
// sizes that make a box, speeds a car can drive, a clock, respawn points on
// the road and a finish at the end of the autopilot's line.
TEST(StuntLevels, EveryTrackCanBeDrivenToItsFinish) {
  for (const auto& file : lv::LevelFiles("stunt")) {
    SCOPED_TRACE(file.string());
    const lv::LoadResult loaded = lv::LoadLevelFile(file);
    ASSERT_TRUE(loaded);
    const lv::LevelFile& level = *loaded.level;
    for (const auto& [key, points] : level.chains) EXPECT_GE(points.size(), 2u) << key;
    for (const auto& piece : level.pieces) EXPECT_TRUE(Positive(piece.size)) << piece.name;
    for (const auto& zone : level.zones) EXPECT_TRUE(Positive(zone.size)) << zone.name;
    // The fallback of 0 makes a missing timer fail just like a timer set to zero.
    EXPECT_GT(level.settings.Number("LevelTimer", 0), 0);
    for (const auto& p : level.Chain("autopilot")) {
      // A point without a speed is tested as 80, which lies inside the limits, so leaving the
      // speed out is allowed while writing 0 is not.
      EXPECT_GT(p.speed.value_or(80), 0);
      EXPECT_LE(p.speed.value_or(80), 250);
    }
    const auto& checkpoints = level.Chain("checkpoints");
    // A respawn point must have a solid piece at most 2 below it, or a car put back there would
    // have no road under it.
    for (size_t i = 0; i < checkpoints.size(); ++i)
      EXPECT_TRUE(lv::StandsAboveTrack(level, checkpoints[i].pose.position, 2))
          << "checkpoint " << i;
    int finishes = 0;
    for (const auto& zone : level.zones) {
      if (zone.name != "Finish") continue;
      ++finishes;
      // Calling back() on an empty list is undefined, so an absent line has to end the test here.
      ASSERT_FALSE(level.Chain("autopilot").empty());
      const engine::Vector3 end = level.Chain("autopilot").back().pose.position;
      EXPECT_LT(glm::distance(end, zone.pose.position), 20) << "the line ends far from the finish";
    }
    EXPECT_EQ(finishes, 1);
  }
}

// The shipped tracks, not copies: a zone kind or prop the rules accept that
// no track places never reaches a player.
TEST(StuntLevels, EveryZoneKindAndPropTheRulesAcceptIsPlacedOnSomeTrack) {
  // The names are gathered over all tracks together, so a kind passes if one track places it. The
  // transparent comparison lets contains() take other string types as they are.
  std::set<std::string, std::less<>> zones, components, names;
  for (const auto& file : lv::LevelFiles("stunt")) {
    const lv::LoadResult loaded = lv::LoadLevelFile(file);
    ASSERT_TRUE(loaded) << file;
    for (const auto& z : loaded.level->zones) zones.insert(z.name);
    for (const auto& p : loaded.level->props) {
      components.insert(p.component);
      names.insert(p.name);
    }
  }
  const lv::LevelRules& rules = content::StuntLevelRules();
  for (const auto& kind : rules.zoneNames) EXPECT_TRUE(zones.contains(kind)) << "zone " << kind;
  for (const auto& c : rules.propComponents) EXPECT_TRUE(components.contains(c)) << "prop " << c;
  // Stunt volumes are matched by the prop's name, not its component, as the named props below are
  // too.
  for (const auto& stunt : content::StuntVolumeKinds())
    EXPECT_TRUE(names.contains(stunt)) << "stunt volume " << stunt;
  for (const auto& name : content::NamedStuntProps())
    EXPECT_TRUE(names.contains(name)) << "prop named " << name;
}

// The mega ramps: a jump planned for a long flight onto a slope far below
// the lip, and no hurdle track falls as far.
TEST(StuntLevels, MegaRampsHaveTheLongestFallsAndLoopsAndHalfPipesAppear) {
  // Returns the height between the highest and lowest autopilot points, in whatever order they
  // come: heights 30, 55 and 5 give 50. The extreme starting values are replaced by the first
  // point.
  const auto lowest = [](const lv::LevelFile& level) {
    float top = -1e9f, bottom = 1e9f;
    for (const auto& p : level.Chain("autopilot")) {
      top = std::max(top, p.pose.position.y);
      bottom = std::min(bottom, p.pose.position.y);
    }
    return top - bottom;
  };
  float hurdleFall = 0;
  int loops = 0, halfPipes = 0;
  for (int n = 1; n <= content::kHurdleTracks; ++n) {
    const lv::LoadResult l = lv::LoadLevelFile(lv::LevelPath("stunt", content::HurdleLevelStem(n)));
    ASSERT_TRUE(l);
    hurdleFall = std::max(hurdleFall, lowest(*l.level));
    // One flag per track, so a track with several loop pieces adds 1 to the count and the minimum
    // of two means two different tracks.
    bool loop = false, pipe = false;
    for (const auto& piece : l.level->pieces) {
      loop |= piece.name.starts_with("Loop");
      pipe |= piece.name.starts_with("HalfPipe");
    }
    loops += loop;
    halfPipes += pipe;
  }
  EXPECT_GE(loops, 2);
  EXPECT_GE(halfPipes, 2);
  for (int n = 1; n <= content::kMegaRampTracks; ++n) {
    SCOPED_TRACE(n);
    const lv::LoadResult l =
        lv::LoadLevelFile(lv::LevelPath("stunt", content::MegaRampLevelStem(n)));
    ASSERT_TRUE(l);
    // hurdleFall holds the largest fall of the hurdle tracks by now, so each mega ramp has to beat
    // the worst of them by more than 20.
    EXPECT_GT(lowest(*l.level), hurdleFall + 20);
    int slopes = 0;
    for (const auto& piece : l.level->pieces) slopes += piece.name.starts_with("LandingSlope");
    EXPECT_EQ(slopes, 1);
  }
}

TEST(StuntLevels, TheRulesCatchWhatTheSceneWouldMiss) {
  const lv::LoadResult good = lv::LoadLevelFile(lv::LevelPath("stunt", "hurdle1"));
  ASSERT_TRUE(good);
  struct Case {
    const char* what;
    std::function<void(lv::LevelFile&)> spoil;
    const char* field;
  };
  // The edits index into hurdle1 directly, so that file must keep at least two zones and one prop
  // for these cases to run.
  const Case cases[] = {
      {"no spawn point", [](lv::LevelFile& l) { l.poses.erase("spawnPoint"); }, "poses.spawnPoint"},
      {"a zone the game ignores", [](lv::LevelFile& l) { l.zones[1].name = "Boster"; }, "zones[1]"},
      {"no preview path", [](lv::LevelFile& l) { l.chains.erase("preview"); }, "chains.preview"},
      {"a driver in mid-air",
       [](lv::LevelFile& l) { l.poses["CharacterSpawnpoint"].position.x = 60; },
       "poses.CharacterSpawnpoint"},
      {"a clock out of range", [](lv::LevelFile& l) { l.settings.numbers["LevelTimer"] = -5; },
       "settings.LevelTimer"},
      {"a prop no factory builds", [](lv::LevelFile& l) { l.props[0].component = "Blimp"; },
       "props[0].component"},
      {"a one-point autopilot line", [](lv::LevelFile& l) { l.chains["autopilot"].resize(1); },
       "chains.autopilot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh copy; otherwise the damage of earlier cases would pile up and
    // hide which edit was caught.
    lv::LevelFile level = *good.level;
    c.spoil(level);
    const auto problems = lv::CheckLevel(level, content::StuntLevelRules());
    ASSERT_FALSE(problems.empty());
    // Only the first problem is compared, so a spoiled level must report the expected field before
    // any other.
    EXPECT_NE(problems.front().find(c.field), std::string::npos) << problems.front();
  }
}

}  // namespace
