// Level files: the one loader every mode reads its levels through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "content/levels/level_rules.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"

using namespace content::levels;

namespace {

// Several tests depend on these numbers. Road1 is centred at z 20 and 60 long, so it runs from z
// -10 to 50 under the spawn point, and its top is at y 0.5. It names neither shape nor look, which
// exercises the defaults, and the first checkpoint has no speed for the same reason.
const char* kSmallLevel = R"({
  "name": "Small",
  "settings": {"LevelTimer": 90, "sky": "dusk", "night": true},
  "poses": {"spawnPoint": {"position": [0, 1.2, 0], "rotation": [0, 90, 0]}},
  "chains": {"checkpoints": [{"position": [0, 1, 10]}, {"position": [0, 1, 40], "speed": 70,
                              "params": {"handbrake": 1}}]},
  "pieces": [{"name": "Road1", "position": [0, 0, 20], "size": [10, 1, 60]},
             {"shape": "wedge", "name": "Ramp1", "position": [0, 1, 30], "size": [8, 2, 6],
              "look": "ramp"}],
  "zones": [{"name": "Finish", "position": [0, 2, 48], "size": [10, 4, 2], "tag": "level"}],
  "props": [{"component": "spinner", "name": "Fan", "position": [3, 2, 5],
             "params": {"speed": 2.5, "kind": "fan"}}]
})";

LevelFile Small() {
  auto result = ParseLevel(kSmallLevel, "small.json");
  EXPECT_TRUE(result) << (result.error ? result.error->Message() : "");
  return *result.level;
}

TEST(LevelFileTest, ReadsEverySection) {
  const LevelFile level = Small();
  EXPECT_EQ(level.name, "Small");
  EXPECT_FLOAT_EQ(level.settings.Number("LevelTimer", 0), 90);
  // FuelTime is not in the file, so the fallback handed to Number comes back.
  EXPECT_FLOAT_EQ(level.settings.Number("FuelTime", 100), 100);
  // A JSON true is stored as the number 1, so switches and amounts are read through the same call.
  EXPECT_FLOAT_EQ(level.settings.Number("night", 0), 1);
  EXPECT_EQ(level.settings.Text("sky", "day"), "dusk");
  ASSERT_NE(level.FindPose("spawnPoint"), nullptr);
  EXPECT_FLOAT_EQ(level.FindPose("spawnPoint")->rotation.y, 90);
  const auto& chain = level.Chain("checkpoints");
  ASSERT_EQ(chain.size(), 2u);
  // A missing speed stays an empty optional, which lets a reader tell "not given" from a speed of
  // zero.
  EXPECT_FALSE(chain[0].speed.has_value());
  EXPECT_FLOAT_EQ(chain[1].speed.value_or(0), 70);
  EXPECT_FLOAT_EQ(chain[1].params.Number("handbrake", 0), 1);
  // Asking for a chain the file lacks gives an empty list, so callers can loop over it without
  // checking first.
  EXPECT_TRUE(level.Chain("autopilot").empty());
  ASSERT_EQ(level.pieces.size(), 2u);
  EXPECT_EQ(level.pieces[1].shape, engine::PrimitiveType::Wedge);
  EXPECT_EQ(level.pieces[0].look, "road");
  EXPECT_EQ(level.zones[0].tag, "level");
  EXPECT_EQ(level.props[0].params.Text("kind", ""), "fan");
}

// Each bad file is refused with the field that is wrong, so a level author
// can find the typo.
TEST(LevelFileTest, RefusesABadFileNamingTheField) {
  // Some rows differ in subtle ways. 1e9 is a readable number but out of range, while 1e400 does
  // not fit a double at all; that row also has an earlier piece without a position, yet the number
  // is what gets reported. A key given twice is refused instead of one value quietly winning, and
  // text that is not complete JSON is blamed on "(file)" because no field can be named.
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {R"({"name": "A", "pieces": [{"position": [0, 0, 0], "size": [1, 0, 1]}]})",
       "pieces[0].size"},
      {R"({"name": "A", "pieces": [{"position": [0, 0, 0]}, {"position": [0, 0, 0], "shape": "cone"}]})",
       "pieces[1].shape"},
      {R"({"name": "A", "pieces": [{"colour": "red"}]})", "pieces[0].colour"},
      {R"({"name": "A", "zones": [{"position": [0, 0, 0]}]})", "zones[0].name"},
      {R"({"name": "A", "props": [{"name": "P"}]})", "props[0].component"},
      {R"({"name": "A", "poses": {"spawnPoint": {"position": [0, 1], "rotation": [0, 0, 0]}}})",
       "poses.spawnPoint.position"},
      {R"({"name": "A", "poses": {"spawnPoint": {"position": [0, 1, 0]}}})",
       "poses.spawnPoint.rotation"},
      {R"({"name": "A", "pieces": [{"size": [1, 1, 1]}]})", "pieces[0].position"},
      {R"({"name": "A", "zones": [{"name": "Finish"}]})", "zones[0].position"},
      {R"({"name": "A", "chains": {"route": [{"speed": 5}]}})", "chains.route[0].position"},
      {R"({"name": "A", "chains": {"route": [{"position": [0, 0, 0], "speed": -5}]}})",
       "chains.route[0].speed"},
      {R"({"name": "A", "chains": {"route": {"position": [0, 0, 0]}}})", "chains.route"},
      {R"({"name": "A", "settings": {"LevelTimer": [1]}})", "settings.LevelTimer"},
      {R"({"name": "A", "pieces": [{"position": [0, 1e9, 0]}]})", "pieces[0].position[1]"},
      {R"({"pieces": []})", "name"},
      {R"({"name": "A", "extra": 1})", "extra"},
      {R"({"name": "A", )", "(file)"},
      {R"({"name": "A", "pieces": [{}, {"position": [0, 1e400, 0]}]})", "pieces[1].position[1]"},
      {R"({"name": "A", "settings": {"LevelTimer": 90, "LevelTimer": 5}})", "settings.LevelTimer"},
      {R"({"name": "A", "name": "B"})", "name"},
  };
  for (const auto& c : cases) {
    const auto result = ParseLevel(c.text, "bad.json");
    ASSERT_FALSE(result) << c.text;
    ASSERT_TRUE(result.error.has_value());
    // The expected text may sit anywhere within the reported field, so a row can give a shorter
    // path than the loader does.
    EXPECT_NE(result.error->field.find(c.field), std::string::npos)
        << c.text << " -> " << result.error->Message();
    EXPECT_EQ(result.error->file, "bad.json");
  }
}

// A file far larger than any level is refused before it can stall a load.
TEST(LevelFileTest, RefusesAFileOrAListBeyondItsLimit) {
  std::string many = R"({"name": "A", "pieces": [)";
  // The loop runs to kMaxListItems inclusive, one item more than allowed, so the refused index
  // equals the limit itself. The items are empty and lack a position, yet the length is what gets
  // reported, so the limit has to be applied before the pieces are read.
  for (size_t i = 0; i <= kMaxListItems; ++i) many += i ? ",{}" : "{}";
  many += "]}";
  auto result = ParseLevel(many, "many.json");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error->field, "pieces[20000]");

  std::string huge = R"({"name": "A", "settings": {"note": ")";
  // The note alone fills the byte limit, and the JSON around it pushes the text over. Size
  // concerns the whole text, so the error names "(file)" and not the settings entry.
  huge.append(kMaxFileBytes, 'x');
  huge += R"("}})";
  result = ParseLevel(huge, "huge.json");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error->field, "(file)");
}

TEST(LevelFileTest, AMissingFileIsRefusedWithOneLoggedError) {
  // The log is shared, so it is emptied first; the count below then covers this one load.
  engine::Log::Clear();
  const auto result = LoadLevelFile(LevelPath("nowhere", "no_such_level"));
  EXPECT_FALSE(result);
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_TRUE(engine::Log::ContainsPrefix("level file "));
}

// A file that parses but lacks what its mode plays with is refused at load,
// so a race without its grid never starts silently.
TEST(LevelRulesTest, ALoadHeldToItsModesRulesRefusesWhatTheModeCannotPlay) {
  const auto path = std::filesystem::temp_directory_path() / "tr_rules_level.json";
  {
    // The stream lives in its own block so that it is flushed and closed before the loader opens
    // the same path.
    std::ofstream out(path);
    out << R"({"name": "A", "chains": {"spawnPoints": []}})";
  }
  LevelRules rules;
  // The file does have this chain, but with no points in it. Being present is not enough: a
  // required chain needs at least two points.
  rules.requiredChains = {"spawnPoints"};
  engine::Log::Clear();
  const auto refused = LoadLevelFile(path, rules);
  EXPECT_FALSE(refused);
  ASSERT_TRUE(refused.error.has_value());
  EXPECT_EQ(refused.error->field, "chains.spawnPoints");
  EXPECT_EQ(refused.error->why, "needs at least two points");
  // The refusal is logged once, although the caller also receives it in the result.
  EXPECT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_TRUE(LoadLevelFile(path, LevelRules{}));  // the same file under rules it meets
  std::filesystem::remove(path);
}

TEST(LevelRulesTest, FindsEveryBrokenRule) {
  LevelFile level = Small();
  LevelRules rules;
  rules.zoneNames = {"Finish"};
  rules.propComponents = {"spinner"};
  rules.requiredPoses = {"spawnPoint"};
  rules.requiredChains = {"checkpoints"};
  rules.posesAboveTrack = {"spawnPoint"};
  rules.settingRanges["LevelTimer"] = {30, 300};
  // The untouched level must pass first; otherwise the problems counted at the end could not be
  // put down to the edits below.
  EXPECT_TRUE(CheckLevel(level, rules).empty());

  level.zones[0].name = "Finsh";
  level.props[0].component = "spiner";
  level.pieces[0].look = "lava";
  level.settings.numbers["LevelTimer"] = 5;
  // Two checkpoints become one, which is below the two points a required chain needs.
  level.chains["checkpoints"].pop_back();
  // The road is 10 wide around x 0, so it ends at x 5 and a pose at x 50 has nothing under it.
  level.poses["spawnPoint"].position = {50, 1.2f, 0};  // off the road
  // This break is made in the rules and not in the level: the file never had such a pose.
  rules.requiredPoses.push_back("CameraPosition");
  const auto problems = CheckLevel(level, rules);
  const char* expected[] = {"zones[0].name",       "props[0].component", "pieces[0].look",
                            "settings.LevelTimer", "chains.checkpoints", "poses.spawnPoint",
                            "poses.CameraPosition"};
  for (const char* field : expected) {
    // A problem is a string that starts with the path of the field, so matching the start is
    // enough and the wording may change.
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.starts_with(field); });
    EXPECT_TRUE(found) << field;
  }
  // Seven edits must give exactly seven problems, so one mistake may not be reported twice or set
  // off another rule.
  EXPECT_EQ(problems.size(), std::size(expected));
}

TEST(LevelRulesTest, StandingAboveTheTrackFollowsARotatedPiece) {
  LevelFile level;
  Piece road;
  // Unrotated, the piece spans x -2 to 2 and z -20 to 20. The quarter turn swaps those, so x 15 is
  // now on the road and z 15 is off it; a check that ignored rotation would get both of the first
  // two answers wrong.
  road.size = {4, 1, 40};
  road.pose.rotation = {0, 90, 0};  // now runs along x
  level.pieces.push_back(road);
  EXPECT_TRUE(StandsAboveTrack(level, {15, 1, 0}, 3));
  EXPECT_FALSE(StandsAboveTrack(level, {0, 1, 15}, 3));
  // The last argument limits the height above the surface. The top is at y 0.5, so y 1 is within 3
  // of it and y 20 is 19.5 above.
  EXPECT_FALSE(StandsAboveTrack(level, {15, 20, 0}, 3));  // too high above it
  EXPECT_FALSE(StandsAboveTrack(level, {15, -2, 0}, 3));  // below it
  // The same point that passed before now fails, because a piece that is not solid cannot hold
  // anything up.
  level.pieces[0].solid = false;
  EXPECT_FALSE(StandsAboveTrack(level, {15, 1, 0}, 3));
}

TEST(LevelBuilderTest, PlacesPiecesZonesPropsPosesAndChains) {
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Level");
  engine::GameObject& root = scene.CreateObject("LevelRoot");
  LevelBuildKit kit;
  int propsBuilt = 0;
  // Prop factories are looked up by the component text, "spinner", while the object handed in
  // already carries the prop's own name, "Fan".
  kit.props["spinner"] = [&](engine::GameObject& o, const Prop& p) {
    ++propsBuilt;
    EXPECT_EQ(o.name, "Fan");
    EXPECT_FLOAT_EQ(p.params.Number("speed", 0), 2.5f);
  };
  int pointsDressed = 0;
  kit.chains["checkpoints"] = [&](engine::GameObject&, const ChainPoint&, int index) {
    // The counter advances inside the comparison, so the callback must arrive with index 0 and
    // then 1, in file order.
    EXPECT_EQ(index, pointsDressed++);
  };
  // Chains listed here get a trigger box on each point, which the check on checkpoints1 relies on.
  kit.triggerChains = {"checkpoints"};
  BuildLevel(root, Small(), kit);
  engine.Advance(0.1f, 0.02f);

  EXPECT_EQ(propsBuilt, 1);
  EXPECT_EQ(pointsDressed, 2);
  auto* road = engine.Scenes().Find("Road1");
  ASSERT_NE(road, nullptr);
  EXPECT_NE(road->GetComponent<engine::BoxCollider>(), nullptr);
  ASSERT_NE(engine.Scenes().Find("Ramp1"), nullptr);
  // A wedge needs a mesh collider because a box would not follow its slope; the plain road piece
  // gets a box.
  EXPECT_NE(engine.Scenes().Find("Ramp1")->GetComponent<engine::MeshCollider>(), nullptr);
  auto* finish = engine.Scenes().Find("Finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->GetComponent<engine::BoxCollider>()->isTrigger());
  EXPECT_EQ(finish->tag, "level");
  ASSERT_NE(engine.Scenes().Find("spawnPoint"), nullptr);
  // Points are named after their chain plus a zero-based index, so the second one is checkpoints1,
  // and they hang under an object named after the chain.
  auto* second = engine.Scenes().Find("checkpoints1");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->transform.Parent()->gameObject().name, "checkpoints");
  EXPECT_TRUE(second->GetComponent<engine::BoxCollider>()->isTrigger());

  // The road is solid where the file put it.
  engine::RaycastHit hit;
  // The ray starts at y 5 and points down at z 20, clear of the ramp, which covers z 27 to 33. It
  // should meet the road top at 0 plus half its height of 1, which is 0.5.
  ASSERT_TRUE(engine::Physics::Raycast({0, 5, 20}, {0, -1, 0}, hit, 10));
  EXPECT_NEAR(hit.point.y, 0.5f, 0.01f);
}

TEST(LevelBuilderTest, AnUnknownPropIsLoggedAndSkipped) {
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Level");
  engine::Log::Clear();
  // An empty kit has no factory for "spinner". The fan is left out and logged under its file name,
  // while the rest of the level is still built.
  BuildLevel(scene.CreateObject("LevelRoot"), Small(), LevelBuildKit{});
  EXPECT_EQ(engine.Scenes().FindAny("Fan"), nullptr);
  EXPECT_TRUE(engine::Log::ContainsPrefix("level file small.json: prop 'Fan'"));
  EXPECT_NE(engine.Scenes().Find("Road1"), nullptr);
}

TEST(LevelBuilderTest, LooksAreSharedAndEveryNameHasOne) {
  for (const auto& name : LevelLookNames()) EXPECT_NE(LevelLook(name), nullptr) << name;
  // Asking twice for one name must give the same object, so pieces with the same look share it.
  EXPECT_EQ(LevelLook("road"), LevelLook("road"));
  EXPECT_NE(LevelLook("road"), LevelLook("grass"));
}

// Every level file of every mode parses; each mode's own test checks its
// files against that mode's rules and drives them.
TEST(LevelFileTest, EveryShippedLevelFileParses) {
  std::error_code ec;
  int folders = 0;
  // With an error code, a missing folder yields an empty loop instead of an exception. The folder
  // count after the loop is what turns that into a failure.
  for (const auto& dir : std::filesystem::directory_iterator(LevelsDir(), ec)) {
    if (!dir.is_directory() || dir.path().filename() == "puzzle") continue;
    ++folders;
    const auto files = LevelFiles(dir.path().filename().string());
    EXPECT_FALSE(files.empty()) << dir.path() << " holds no level";
    for (const auto& file : files) {
      const auto result = LoadLevelFile(file);
      // The error is dereferenced only when the check fails, because gtest evaluates a streamed
      // message on failure alone.
      EXPECT_TRUE(result) << result.error->Message();
    }
  }
  EXPECT_GE(folders, 10) << "the shipped level folders were not found under " << LevelsDir();
}

}  // namespace
