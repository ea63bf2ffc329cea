/*
 * Turns a parsed bike level file into scene objects and the LevelDataScript that points at them.
 * The rules say which poses, chains and settings a file must carry; the kit teaches the shared
 * level builder to make see-saws. BuildBikeLevel runs that builder first, then looks up the
 * created children by name, so the names in the rules and in the lookups must agree. Gates and the
 * camera's preview flight are added on top. Rules and kit are built once, on first use.
 */
#include "content/bike/bike_levels.h"

#include <cmath>

#include "content/bike/bike_catalog.h"
#include "content/bike/see_saw.h"
#include "content/levels/level_builder.h"
#include "content/parts/marker_shapes.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/path_follow.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;

const levels::LevelRules& BikeLevelRules() {
  static const levels::LevelRules kRules = [] {
    levels::LevelRules r;
    r.zoneNames = {"Finish", "Fall", "MoveToCity", "ShowAd"};
    r.propComponents = {"seesaw"};
    r.requiredPoses = {"spawnPoint", "CameraPosition", "finishCameraTargetPosition"};
    r.requiredChains = {"checkpoints"};
    // The upper bike limit follows the catalogue: four bikes allow 0 to 3.
    r.settingRanges = {{"LevelTimer", {1, 3600}},
                       {"previewSpeed", {1, 100}},
                       {"bike", {0, static_cast<float>(BikeList().size() - 1)}}};
    r.posesAboveTrack = {"spawnPoint"};
    r.maxDropToTrack = 1.0f;
    return r;
  }();
  return kRules;
}

int LevelBike(const levels::LevelFile& level) {
  // The cast drops any fraction, so 2.7 gives bike 2. A missing setting, or a number outside the
  // list, gives bike 0.
  const int kind = static_cast<int>(level.settings.Number("bike", 0));
  return kind >= 0 && kind < static_cast<int>(BikeList().size()) ? kind : 0;
}

namespace {

constexpr float kPreviewSpeed = 20;  // metres per second over the course

void BuildSeeSaw(GameObject& pivot, const levels::Prop& prop) {
  auto& saw = pivot.AddComponent<SeeSaw>();
  saw.length = prop.params.Number("length", 12);
  saw.tiltAngle = prop.params.Number("tilt", 10);
  const float width = prop.params.Number("width", 3);
  GameObject& plank =
      engine::CreatePrimitive(pivot, PrimitiveType::Cube, "Plank", levels::LevelLook("wood"));
  // Scaled with saw.length so the visible plank and the SeeSaw component agree on the length, 12
  // when the file gives none. The body is made kinematic below, so collisions and gravity do not
  // move it.
  plank.transform.localScale = {width, 0.4f, saw.length};
  plank.AddComponent<engine::BoxCollider>();
  plank.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  saw.plank = engine::Ref<GameObject>(plank);
}

// A gate over each path point after the first, hidden once passed.
std::vector<engine::Ref<GameObject>> BuildMarkers(GameObject& root,
                                                  const std::vector<levels::ChainPoint>& path) {
  std::vector<engine::Ref<GameObject>> out;
  GameObject& group = root.AddChild("CheckPointsArea");
  const auto neon = levels::LevelLook("neon");
  // Starts at 1, so gate i - 1 stands at point i: five points give four gates, and a path of one
  // point or none gives no gates.
  for (size_t i = 1; i < path.size(); ++i) {
    GameObject& gate = group.AddChild("CheckPointsArea" + std::to_string(i - 1));
    // One metre below the point, which puts the bar, 3 up in the gate, 2 metres above it.
    gate.transform.localPosition = path[i].pose.position - engine::Vector3{0, 1, 0};
    gate.transform.localRotation = engine::Euler(path[i].pose.rotation);
    for (float side : {-3.2f, 3.2f}) {
      GameObject& post = engine::CreatePrimitive(gate, PrimitiveType::Cylinder, "Post", neon);
      post.transform.localPosition = {side, 1.5f, 0};
      post.transform.localScale = {0.2f, 3, 0.2f};
    }
    GameObject& bar = engine::CreatePrimitive(gate, PrimitiveType::Cube, "Bar", neon);
    bar.transform.localPosition = {0, 3, 0};
    bar.transform.localScale = {6.6f, 0.2f, 0.2f};
    CheckpointFlag(gate, {3.2f, 3.1f, 0}, 1.8f);
    out.emplace_back(gate);
  }
  return out;
}

// The opening view flies the camera, a child of "CameraPosition" until the
// skip, over the "preview" points to the last one, where the ride begins.
void AddPreviewPath(GameObject& root, const levels::LevelFile& level) {
  GameObject* cam = root.FindChild("CameraPosition");
  GameObject* points = root.FindChild("preview");
  // The preview is optional. The empty test also keeps RestartingPoint, the last child's index,
  // from becoming -1.
  if (!cam || !points || points->Children().empty()) return;
  auto& follow = cam->AddComponent<game::pathFollow>();
  follow.PathGroup = points;
  follow.movingSpeed = level.settings.Number("previewSpeed", kPreviewSpeed);
  follow.damping = 2;
  follow.DistanceFrompoint = 2;
  follow.RestartingPoint = static_cast<int>(points->Children().size()) - 1;
}

}  // namespace

const levels::LevelBuildKit& BikeBuildKit() {
  static const levels::LevelBuildKit kKit = [] {
    levels::LevelBuildKit kit;
    kit.props["seesaw"] = BuildSeeSaw;
    return kit;
  }();
  return kKit;
}

game::LevelDataScript& BuildBikeLevel(GameObject& root, const levels::LevelFile& level) {
  // Must run first: the FindChild calls below search for what it creates.
  levels::BuildLevel(root, level, BikeBuildKit());
  auto& data = root.AddComponent<game::LevelDataScript>();
  data.spawnPoint = root.FindChild("spawnPoint");
  data.checkpoints = root.FindChild("checkpoints");
  data.CameraPosition = root.FindChild("CameraPosition");
  data.finishCameraTargetPosition = root.FindChild("finishCameraTargetPosition");
  data.LevelTimer = level.settings.Number("LevelTimer", 300);
  data.CheckPointsArea = BuildMarkers(root, level.Chain("checkpoints"));
  AddPreviewPath(root, level);
  return data;
}

}  // namespace content
