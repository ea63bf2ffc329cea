/*
 * Loads the race level files and builds them into one scene, each as a hidden object with its
 * route, opponents, checkpoints and finish line. LoadSeries checks files against RaceLevelRules
 * and caches the result; BuildRaceLevels then places the level's objects and the helpers look them
 * up by name to fill the level's data component. Names therefore tie the parts together: the
 * rules, the build kit and the lookups must agree on them. Levels keep the order of the series in
 * both the holder's list and the controller's spawn points.
 */
#include <fmt/format.h>

#include <map>

#include "content/levels/level_builder.h"
#include "content/open_world_race/race_parts.h"
#include "content/open_world_race/race_scenes.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "game/modes/open_world/finish_line_open_world_race.h"
#include "game/modes/open_world/race_game_manager_in_open_world.h"
#include "game/modes/open_world/race_level_data_holder.h"
#include "game/modes/open_world/race_level_data_open_world.h"
#include "kits/vehicle/waypoints_container.h"

namespace content::open_world_race {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// Shared by the rules, which accept these zone names, and by the lookup in Checkpoints, so both
// stop at the same number.
constexpr int kCheckpointZones = 38;

std::shared_ptr<engine::Material> Flat(const char* name, const engine::Color& color,
                                       const char* shader = "Standard") {
  return engine::Material::Create(name, color, engine::Shader::Find(shader));
}

GameObject& Part(GameObject& parent, PrimitiveType shape, const char* name,
                 const std::shared_ptr<engine::Material>& look, const Vector3& at,
                 const Vector3& size) {
  GameObject& g = engine::CreatePrimitive(parent, shape, name, look);
  g.transform.localPosition = at;
  g.transform.localScale = size;
  return g;
}

// A lamp post over the road edge: pole, arm and lamp, the pool of light it
// throws on the road and the light itself.
void StreetLight(GameObject& post, const levels::Prop& prop) {
  static const auto metal = Flat("StreetPole", {0.22f, 0.23f, 0.26f, 1});
  static const auto lamp = Flat("StreetLamp", {1, 0.86f, 0.55f, 1}, "Unlit/Color");
  static const auto pool = Flat("StreetLightPool", {1, 0.85f, 0.45f, 0.2f}, "Unlit/Transparent");
  // With the defaults of 9 and 6, the pole reaches from the ground to 9 and the arm ends 6 along
  // the post's local z axis. The lamp, the pool and the light all use that same end point, so they
  // stay lined up when a level changes either value.
  const float height = prop.params.Number("height", 9);
  const float arm = prop.params.Number("arm", 6);
  // The parts below are given in real sizes, so any scale already on the post is cleared;
  // otherwise it would stretch them and move the lamp.
  post.transform.localScale = {1, 1, 1};
  // A cylinder is two units tall at scale 1, so half the height serves both as its scale and as
  // the position of its centre.
  Part(post, PrimitiveType::Cylinder, "Pole", metal, {0, height / 2, 0}, {0.3f, height / 2, 0.3f});
  Part(post, PrimitiveType::Cube, "Arm", metal, {0, height, arm / 2}, {0.2f, 0.2f, arm});
  Part(post, PrimitiveType::Cube, "Lamp", lamp, {0, height - 0.2f, arm}, {0.9f, 0.25f, 1.6f});
  Part(post, PrimitiveType::Cylinder, "LightPool", pool, {0, 0.08f, arm}, {10, 0.01f, 10});
  GameObject& source = post.AddChild("LampLight");
  source.transform.localPosition = {0, height - 0.5f, arm};
  auto& light = source.AddComponent<engine::Light>();
  light.type = engine::LightType::Point;
  light.range = 18;
  light.intensity = 1.4f;
  light.color = {1, 0.84f, 0.6f, 1};
}

void Tree(GameObject& tree, const levels::Prop& prop) {
  static const auto bark = Flat("TreeBark", {0.36f, 0.24f, 0.14f, 1});
  static const auto leaves = Flat("TreeLeaves", {0.16f, 0.5f, 0.18f, 1});
  // The prop's y size acts as a growth factor instead of a scale. At 1 the trunk runs from 0 to 4
  // and the crown from 3 to 8, overlapping by 1 so that no gap shows. At 2 these heights double,
  // while the trunk stays 0.6 thick.
  const float grow = prop.size.y;
  tree.transform.localScale = {1, 1, 1};
  Part(tree, PrimitiveType::Cylinder, "Trunk", bark, {0, 2 * grow, 0}, {0.6f, 2 * grow, 0.6f});
  Part(tree, PrimitiveType::Sphere, "Crown", leaves, {0, 5.5f * grow, 0},
       {4.5f * grow, 5 * grow, 4.5f * grow});
}

// The keys must match the component names that RaceLevelRules accepts, so a new kind of prop has
// to be added in both places.
levels::LevelBuildKit RaceKit() {
  levels::LevelBuildKit kit;
  kit.props["streetLight"] = StreetLight;
  kit.props["tree"] = Tree;
  return kit;
}

// Looks only at direct children, not deeper, and returns null when there is none of that name.
GameObject* Child(GameObject& root, std::string_view name) {
  for (const auto& child : root.Children())
    if (child->name == name) return child.get();
  return nullptr;
}

// Waypoints keep the order of the chain, and a point without a speed gets 100. An empty chain
// gives a route without waypoints.
vehicle::WaypointsContainer& Route(GameObject& root, const std::string& name,
                                   const std::vector<levels::ChainPoint>& points) {
  GameObject& holder = root.AddChild(name);
  auto& route = holder.AddComponent<vehicle::WaypointsContainer>();
  for (const levels::ChainPoint& p : points)
    route.AddWaypoint(p.pose.position, p.speed.value_or(100));
  return route;
}

void StartCamera(GameObject& root) {
  GameObject* view = Child(root, "StartCamera");
  if (!view) return;
  auto& camera = view->AddComponent<engine::Camera>();
  camera.depth = 1;
  camera.fieldOfView = 50;
  camera.farClipPlane = 600;
}

// The level's opponents as the controller reads them: one opponent in its
// single fields, several in the arrays.
void Opponents(game::RaceLevelData_OpenWorld& data, GameObject& root,
               const levels::LevelFile& level) {
  // The fraction is cut off and the count is held between 1 and kMaxOpponents, so 0 becomes 1. The
  // lower bound matters: the front() calls after the loop need at least one entry.
  const int count =
      std::clamp(static_cast<int>(level.settings.Number("opponents", 1)), 1, kMaxOpponents);
  data.MultipleAI_Car_Race = count > 1;
  for (int o = 0; o < count; ++o) {
    const int car =
        std::clamp(static_cast<int>(level.settings.Number(fmt::format("opponentCar{}", o), 0)), 0,
                   kOpponentTemplates - 1);
    // The rules demand a spawn pose and a route only for opponent 0. For the others a missing
    // spawn is stored as null, so the three arrays keep the same length and index o means the same
    // opponent in each.
    GameObject* spawn = Child(root, fmt::format("opponentSpawn{}", o));
    auto& route = Route(root, fmt::format("Route{}", o), level.Chain(fmt::format("route{}", o)));
    data.AI_CarNu_For_Race_array.push_back(car);
    data.spawnPoints.emplace_back(spawn);
    data.waypointsContainer.emplace_back(route);
  }
  // The single fields repeat opponent 0, and MultipleAI_Car_Race tells the reader which form
  // applies.
  data.AI_CarNu_For_Race = data.AI_CarNu_For_Race_array.front();
  data.spawnPoint = data.spawnPoints.front();
  data.opponentCarTop = level.settings.Number("opponentCarTop", 200);
  data.laps = static_cast<int>(level.settings.Number("laps", 1));
  data.startWaypoint = static_cast<int>(level.settings.Number("startWaypoint", 0));
  data.startLap = static_cast<int>(level.settings.Number("startLap", 0));
}

// Numbering starts at 1 and the first gap ends the list: with zones 1, 2 and 4 present, only 1 and
// 2 are used.
void Checkpoints(game::RaceLevelData_OpenWorld& data, GameObject& root) {
  for (int n = 1; n <= kCheckpointZones; ++n) {
    GameObject* zone = Child(root, fmt::format("CheckPoint{}", n));
    if (!zone) break;
    data.checkpoints.emplace_back(zone);
  }
}

void Finish(game::RaceLevelData_OpenWorld& data, GameObject& root) {
  GameObject* finish = Child(root, "FinishLine");
  if (!finish) return;
  // An opponent home first makes the player's crossing a loss.
  finish->AddComponent<game::FinishLine_OpenWorld_Race>().position = 0;
  // The line starts switched off, and the level data keeps it so that it can be switched on later
  // in the race.
  finish->SetActive(false);
  data.FinishLine = finish;
}

}  // namespace

levels::LevelRules RaceLevelRules() {
  levels::LevelRules rules;
  rules.zoneNames = {"FinishLine"};
  for (int n = 1; n <= kCheckpointZones; ++n)
    rules.zoneNames.insert(fmt::format("CheckPoint{}", n));
  rules.propComponents = {"streetLight", "tree"};
  // These poses and chains are the ones the builders cannot do without. Spawns and routes of
  // further opponents stay optional, as their number depends on the level.
  rules.requiredPoses = {"playerSpawn", "opponentSpawn0", "StartCamera"};
  rules.requiredChains = {"autopilot", "route0"};
  rules.settingRanges = {{"opponents", {1, kMaxOpponents}},
                         {"opponentCarTop", {60, 400}},
                         {"laps", {1, 3}},
                         {"startWaypoint", {0, 1000}},
                         {"startLap", {0, 10}},
                         {"lapLength", {300, 10000}}};
  // One range for each possible opponent, with the same limits that Opponents clamps to.
  for (int o = 0; o < kMaxOpponents; ++o)
    rules.settingRanges[fmt::format("opponentCar{}", o)] = {0, kOpponentTemplates - 1};
  rules.posesAboveTrack = {"playerSpawn", "opponentSpawn0"};
  return rules;
}

std::vector<levels::LevelFile> LoadSeries(std::string_view folder) {
  // The files do not change while the game runs: read once.
  static std::map<std::string, std::vector<levels::LevelFile>, std::less<>> cache;
  // The map's transparent comparison allows a lookup by string_view without making a string first.
  if (auto it = cache.find(folder); it != cache.end()) return it->second;
  std::vector<levels::LevelFile> series;
  const levels::LevelRules rules = RaceLevelRules();
  for (const auto& path : levels::LevelFiles(folder))
    if (auto loaded = levels::LoadLevelFile(path, rules))
      series.push_back(std::move(*loaded.level));
  if (series.empty()) engine::Log::Errorf("Race series '{}' has no level files", folder);
  // An empty series is cached too, so the error above is logged once per folder and not on each
  // call. Callers get a copy and cannot change the cached one.
  cache.emplace(std::string(folder), series);
  return series;
}

void BuildRaceLevels(engine::Scene& scene, game::RaceGameManager_In_OpenWorld& gm,
                     const std::vector<levels::LevelFile>& series) {
  GameObject& holderObject = scene.CreateObject("RaceLevels");
  auto& holder = holderObject.AddComponent<game::RaceLevelDataHolder>();
  const levels::LevelBuildKit kit = RaceKit();
  for (size_t i = 0; i < series.size(); ++i) {
    const levels::LevelFile& level = series[i];
    GameObject& root = holderObject.AddChild(fmt::format("RaceLevel{}", i));
    // Switched off before anything is added, so a half-built level is not active in the scene.
    root.SetActive(false);
    // This must precede the helpers below, which find spawns, checkpoints, the finish line and the
    // start camera among the children it creates.
    levels::BuildLevel(root, level, kit);
    auto& data = root.AddComponent<game::RaceLevelData_OpenWorld>();
    Opponents(data, root, level);
    Checkpoints(data, root);
    Finish(data, root);
    StartCamera(root);
    Route(root, kPlayerLine, level.Chain("autopilot"));
    // The level and its player spawn are appended in the same pass, one each per level, so neither
    // line may be skipped for a single level without shifting the other list.
    holder.RaceLevelData_Array.emplace_back(root);
    gm.CarSpawnPoints.emplace_back(Child(root, "playerSpawn"));
  }
}

}  // namespace content::open_world_race
