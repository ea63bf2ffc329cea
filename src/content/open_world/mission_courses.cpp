/*
 * Turns course files into two matching sets of objects: launchers that fill the game manager's
 * mission lists, and the playable courses built in the drift and parking scenes. Both sides read
 * their files through LoadCourses, so an index means the same course in each as long as the
 * folder's files do not change in between. The rules name the poses, chains and zones that later
 * lookups here rely on. Launchers and courses are switched off once they are wired up.
 */
#include "content/open_world/mission_courses.h"

#include <fmt/format.h>

#include <cmath>

#include "content/levels/level_builder.h"
#include "content/parts/marker_shapes.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/drifting_level_data.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/level_data_drift.h"
#include "game/modes/open_world/level_data_parking_script.h"
#include "game/modes/open_world/mission_goal_panel.h"
#include "game/modes/open_world/parking_leveldata.h"
#include "game/modes/open_world/parking_spot_finish.h"

namespace content::open_world {

using engine::GameObject;
using engine::Vector3;

namespace {

// The base that DriftRules and ParkingRules copy and extend. The two required poses are those
// MakeLauncher looks up.
levels::LevelRules CommonRules() {
  levels::LevelRules r;
  r.requiredPoses = {"spawnPoint", "finishCamera"};
  r.requiredChains = {"autopilot"};
  r.posesAboveTrack = {"spawnPoint"};
  r.maxDropToTrack = 3;
  return r;
}

std::shared_ptr<engine::Material> Glow(const std::string& name, const engine::Color& c) {
  return engine::Material::Create(name, c, engine::Shader::Find("Unlit/Color"));
}

// The object is the gate's centre: for a size of 10 by 4 the posts stand at x = -5 and 5 and the
// beam at y = 2, with the flag above the post at positive x. Sizes are in the object's own frame,
// so a scaled parent has to be cancelled first.
void Gate(GameObject& at, const Vector3& size, const std::shared_ptr<engine::Material>& look) {
  for (float side : {-1.0f, 1.0f}) {
    GameObject& post =
        engine::CreatePrimitive(at, engine::PrimitiveType::Cylinder, "GatePost", look);
    post.transform.localPosition = {side * size.x / 2, 0, 0};
    post.transform.localScale = {0.4f, size.y, 0.4f};
  }
  GameObject& beam = engine::CreatePrimitive(at, engine::PrimitiveType::Cube, "GateBeam", look);
  beam.transform.localPosition = {0, size.y / 2, 0};
  beam.transform.localScale = {size.x, 0.4f, 0.4f};
  CheckpointFlag(at, {size.x / 2, size.y / 2 + 0.2f, 0}, 2.5f);
}

// Depth first, the root itself included; the first exact match wins, and null means there is none.
GameObject* FindNamed(GameObject& root, std::string_view name) {
  if (root.name == name) return &root;
  for (const auto& child : root.Children())
    if (GameObject* found = FindNamed(*child, name)) return found;
  return nullptr;
}

void PlacePose(GameObject& g, const levels::Pose* pose) {
  // Without a pose the object keeps the transform it was created with.
  if (!pose) return;
  g.transform.localPosition = pose->position;
  g.transform.localRotation = engine::Euler(pose->rotation);
}

// Works for a component type that has the fields set below; the drift and parking launchers share
// no base here. The two child objects stay under the launcher's root, and the component points at
// them.
template <typename Launcher>
Launcher& MakeLauncher(engine::Scene& scene, const std::string& name,
                       const levels::LevelFile& level, int index, game::GameManagerOpenWorld& gm) {
  GameObject& root = scene.CreateObject(name);
  auto& launcher = root.AddComponent<Launcher>();
  GameObject& spawn = root.AddChild("SpawnPoint");
  PlacePose(spawn, level.FindPose("spawnPoint"));
  GameObject& camera = root.AddChild("finishCameraTargetPosition");
  PlacePose(camera, level.FindPose("finishCamera"));
  launcher.SpawnPoint = &spawn;
  launcher.finishCameraTargetPosition = &camera;
  launcher.gameManagerOpenWorld = &gm;
  launcher.Level = level.name;
  launcher.LevelNu = index;
  // Switched off last, with the children and links already in place; callers still set parSeconds
  // on the returned component.
  root.SetActive(false);
  return launcher;
}

// The course's line: the start, its gates in order, then the zone that ends it.
float CourseMetres(const levels::LevelFile& level, std::string_view endZone) {
  // Distances are straight lines between these points, so bends between gates are not counted. A
  // missing spawn or end zone just shortens the line, and fewer than two points give 0.
  std::vector<Vector3> line;
  if (const levels::Pose* spawn = level.FindPose("spawnPoint")) line.push_back(spawn->position);
  for (const auto& gate : level.Chain("checkpoints")) line.push_back(gate.pose.position);
  for (const auto& zone : level.zones)
    if (zone.name == endZone) line.push_back(zone.pose.position);
  float metres = 0;
  for (size_t i = 1; i < line.size(); ++i) metres += glm::distance(line[i - 1], line[i]);
  return metres;
}

}  // namespace

// A par a steady player makes with time to spare, rounded up to 5 s: the
// course's line at a cruising pace, plus for a drift the sliding its target
// asks for; a parking course's line is slower going, with the bay at its end.
float CourseParSeconds(const levels::LevelFile& level, bool drift) {
  constexpr float kDriftPace = 10;        // m/s along a drift course
  constexpr float kDriftPointsPerS = 50;  // what a fair slide scores
  constexpr float kParkingPace = 6;       // m/s among the cones
  constexpr float kParkingIntoTheBay = 8;
  constexpr float kStep = 5;
  // A 320 m drift course with a target of 500 takes 32 + 10 = 42 s, so its par is 45. A 60 m
  // parking course takes 10 + 8 = 18 s, so its par is 20. An exact multiple of 5 is not raised.
  const float seconds =
      drift ? CourseMetres(level, "FinishDrift") / kDriftPace +
                  level.settings.Number("target", 500) / kDriftPointsPerS
            : CourseMetres(level, "ParkingSpot") / kParkingPace + kParkingIntoTheBay;
  return std::ceil(seconds / kStep) * kStep;
}

const levels::LevelRules& DriftRules() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const levels::LevelRules rules = [] {
    levels::LevelRules r = CommonRules();
    r.zoneNames = {"FinishDrift"};
    // Added to the chain from CommonRules, not put in its place. The gates feed both the par and
    // the checkpoint list.
    r.requiredChains.push_back("checkpoints");
    r.settingRanges = {{"target", {50, 20000}}};
    return r;
  }();
  return rules;
}

const levels::LevelRules& ParkingRules() {
  static const levels::LevelRules rules = [] {
    levels::LevelRules r = CommonRules();
    r.zoneNames = {"ParkingSpot"};
    return r;
  }();
  return rules;
}

std::vector<levels::LevelFile> LoadCourses(const char* folder) {
  // Comparing through string_view matches the text, not the pointer. A folder other than the
  // parking one is held to the drift rules.
  const levels::LevelRules& rules =
      std::string_view(folder) == kParkingFolder ? ParkingRules() : DriftRules();
  std::vector<levels::LevelFile> courses;
  // A file that fails to load is left out, so indices count loaded courses, not files: if the
  // second of three fails, the third becomes index 1.
  for (const auto& path : levels::LevelFiles(folder))
    if (auto loaded = levels::LoadLevelFile(path, rules))
      courses.push_back(std::move(*loaded.level));
  return courses;
}

void BuildMissionLaunchers(engine::Scene& scene, game::GameManagerOpenWorld& gm) {
  const auto drift = LoadCourses(kDriftFolder);
  // The four drift lists on the manager grow together, one entry per course, so entry i in each
  // belongs to the same course. Skipping a push for one course would shift the rest.
  for (size_t i = 0; i < drift.size(); ++i) {
    auto& launcher = MakeLauncher<game::LevelDataDrift>(scene, fmt::format("DriftingLevels{}", i),
                                                        drift[i], static_cast<int>(i), gm);
    gm.DriftingLevels.emplace_back(launcher.gameObject());
    gm.dataDriftScriptarray.emplace_back(launcher);
    // Set before the text below is made, since the text shows this par.
    launcher.parSeconds = CourseParSeconds(drift[i], true);
    // The fallback of 500 matches the one in CourseParSeconds; change both together, or the par
    // and the shown target will disagree. The cast drops a fraction.
    const int target = static_cast<int>(drift[i].settings.Number("target", 500));
    gm.Expected_DriftScore_Values.push_back(target);
    gm.Drift_Score_ToGetText_Array.push_back(
        fmt::format("{}: drift {} points, par {}", drift[i].name, target,
                    game::MissionGoalPanel::Clock(launcher.parSeconds)));
  }
  const auto parking = LoadCourses(kParkingFolder);
  for (size_t i = 0; i < parking.size(); ++i) {
    auto& launcher = MakeLauncher<game::LevelDataParkingScript>(
        scene, fmt::format("ParkingLevels{}", i), parking[i], static_cast<int>(i), gm);
    gm.ParkingLevels.emplace_back(launcher.gameObject());
    gm.dataParkingScriptarray.emplace_back(launcher);
    // Parking courses have no score target, so no score or text entry is added for them.
    launcher.parSeconds = CourseParSeconds(parking[i], false);
  }
}

void BuildDriftCoursesScene(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("DriftCourses");
  auto& data = root.AddComponent<game::DriftingLevelData>();
  const auto gateLook = Glow("DriftGate", {1, 0.25f, 0.8f, 1});
  const auto finishLook = Glow("DriftFinish", {1, 1, 1, 1});
  // The callbacks dress what BuildLevel creates, matched by chain or zone name. They hold their
  // own share of the glow material.
  levels::LevelBuildKit kit;
  kit.triggerChains = {"checkpoints"};
  kit.chains["checkpoints"] = [gateLook](GameObject& point, const levels::ChainPoint& p, int) {
    point.tag = "DriftCheckPoint";
    Gate(point, p.size, gateLook);
  };
  kit.zones["FinishDrift"] = [finishLook](GameObject& zone, const levels::Zone&) {
    GameObject& gate = zone.AddChild("FinishGate");
    // The inverse scale cancels the zone's, so Gate can work in metres: a zone 12 wide gives 1/12,
    // and the posts come out 12 m apart. It needs a zone scale with no zero in it.
    gate.transform.localScale = {1 / zone.transform.localScale.x, 1 / zone.transform.localScale.y,
                                 1 / zone.transform.localScale.z};
    Gate(gate, zone.transform.localScale, finishLook);
  };
  const auto courses = LoadCourses(kDriftFolder);
  for (size_t i = 0; i < courses.size(); ++i) {
    GameObject& course = root.AddChild(fmt::format("DriftLevels{}", i));
    levels::BuildLevel(course, courses[i], kit);
    auto& gates = course.AddComponent<game::ControllingDriftingCheckPoint>();
    // Gates are listed in child order. With no such chain the list stays empty.
    if (GameObject* chain = course.FindChild("checkpoints"))
      for (const auto& child : chain->Children()) gates.checkpoints.emplace_back(*child);
    gates.finish = FindNamed(course, "FinishDrift");
    // Runs after the gates and the finish are filled in, and before the course is switched off.
    gates.OnRestart_Scene();
    course.SetActive(false);
    // Pushed in file order, so the position matches the launcher's LevelNu.
    data.DriftLevels.emplace_back(course);
  }
}

void BuildParkingCoursesScene(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("ParkingCourses");
  auto& data = root.AddComponent<game::ParkingLeveldata>();
  const auto bayLook = Glow("ParkingBay", {1, 0.85f, 0.1f, 1});
  levels::LevelBuildKit kit;
  kit.zones["ParkingSpot"] = [bayLook](GameObject& zone, const levels::Zone& z) {
    zone.AddComponent<game::ParkingSpotFinish>();
    // Painted lines round the bay, sized in the zone's own scale.
    const Vector3 s = z.size;
    GameObject& bay = zone.AddChild("Bay");
    // Cancels a zone scale equal to its size, so the lines below are in metres.
    bay.transform.localScale = {1 / s.x, 1 / s.y, 1 / s.z};
    // The zone's origin is its centre, so this is 3 cm above its bottom face: a zone 2 m high
    // gives y = -0.97. Flush lines would coincide with a floor at that height.
    const float y = -s.y / 2 + 0.03f;
    for (float side : {-1.0f, 1.0f}) {
      GameObject& line =
          engine::CreatePrimitive(bay, engine::PrimitiveType::Cube, "BayLine", bayLook);
      line.transform.localPosition = {side * s.x / 2, y, 0};
      line.transform.localScale = {0.2f, 0.02f, s.z};
    }
    GameObject& back =
        engine::CreatePrimitive(bay, engine::PrimitiveType::Cube, "BayLine", bayLook);
    // Closes the end at positive z; the side at negative z has no line and is the way in.
    back.transform.localPosition = {0, y, s.z / 2};
    back.transform.localScale = {s.x, 0.02f, 0.2f};
  };
  const auto courses = LoadCourses(kParkingFolder);
  for (size_t i = 0; i < courses.size(); ++i) {
    GameObject& course = root.AddChild(fmt::format("ParkingLevels{}", i));
    levels::BuildLevel(course, courses[i], kit);
    course.SetActive(false);
    data.ParkingLevels.emplace_back(course);
  }
}

}  // namespace content::open_world
