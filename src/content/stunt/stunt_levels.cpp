#include "content/stunt/stunt_levels.h"

#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "content/main_menu/menu_widgets.h"
#include "content/parts/marker_shapes.h"
#include "content/stunt/stunt_props.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/stunt/camera_controller.h"
#include "game/modes/stunt/controlling_cam_for_stunts.h"
#include "game/modes/stunt/controlling_camera_movement.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/main_camera_controller.h"
#include "game/modes/stunt/main_camera_controller_final.h"
#include "game/modes/stunt/stunt_camera_controller.h"
#include "game/shell/level_data_script.h"
#include "game/shell/path_follow.h"
#include "kits/fx/breakable_glass.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
namespace lv = content::levels;

// Raising either constant alone stops the build, so the level count and the game's last hurdle
// level change together.
static_assert(kHurdleTracks == game::IngameManager::kLastHurdleLevel,
              "every hurdle level the game chains through has a file");

std::string HurdleLevelStem(int n) {
  return "hurdle" + std::to_string(n);
}

int ShippedHurdleTracks() {
  int n = 0;
  for (const auto& file : lv::LevelFiles("stunt")) n += file.stem().string().starts_with("hurdle");
  return n;
}

std::string MegaRampLevelStem(int n) {
  return "megaramp" + std::to_string(n);
}

namespace {
// Declared ahead because StuntLevelRules reads the kit, whose definition has to come after the
// dressing functions it lists.
const lv::LevelBuildKit& StuntKit();
}  // namespace

// Built once on first use and then shared. Zone names are taken from the kit, so a zone added
// there is accepted here without a second edit.
const lv::LevelRules& StuntLevelRules() {
  static const lv::LevelRules rules = [] {
    lv::LevelRules r;
    // The car reacts to the fall detectors; every other zone is dressed by the kit.
    r.zoneNames = {"FallDetector", "FallDetectorGap"};
    for (const auto& [name, dress] : StuntKit().zones) r.zoneNames.insert(name);
    r.propComponents = {"BreakableGlass"};
    // The names added here have to agree with the builders that AddStuntProps puts into the kit,
    // since the two lists are filled separately.
    AddStuntPropNames(r.propComponents);
    r.requiredPoses = {"spawnPoint", "CharacterSpawnpoint", "CameraPosition", "finishCamera"};
    r.requiredChains = {"checkpoints", "preview", "autopilot"};
    r.settingRanges = {{"LevelTimer", {0, 600}},
                       {"FuelTime", {0, 1000}},
                       {"previewSpeed", {1, 100}},
                       {"openingShot", {0, 1}}};
    r.posesAboveTrack = {"spawnPoint", "CharacterSpawnpoint"};
    return r;
  }();
  return rules;
}

const std::vector<std::string>& StuntVolumeKinds() {
  static const std::vector<std::string> kinds = {
      "RotateCar", "RotateCarX",    "RotateCarXInverse", "CubeYRotation180",
      "CarSpeed",  "rampdownstunt", "rampStraightStunt"};
  return kinds;
}

const std::vector<std::string>& NamedStuntProps() {
  static const std::vector<std::string> names = {"Window", "Wrecked", "AIPolice"};
  return names;
}

namespace {

GameObject& Visual(GameObject& parent, PrimitiveType type, const std::string& name,
                   const std::string& look, const Vector3& at, const Vector3& size) {
  GameObject& g = engine::CreatePrimitive(parent, type, name, lv::LevelLook(look));
  g.transform.localPosition = at;
  g.transform.localScale = size;
  return g;
}

// Zone boxes are unit boxes scaled to the zone; their dressing is in unit space.
void DressPad(GameObject& zone, const lv::Zone&) {
  Visual(zone, PrimitiveType::Cube, "Pad", "neon", {0, -0.48f, 0}, {0.9f, 0.04f, 0.9f});
  BoosterChevrons(zone, {0, -0.455f, 0}, zone.transform.localScale.x * 0.8f);
}

void DressCoin(GameObject& zone, const lv::Zone&) {
  GameObject& coin =
      Visual(zone, PrimitiveType::Cylinder, "CoinModel", "hazard", {0, 0, 0}, {0.8f, 0.1f, 0.8f});
  // A quarter turn about x stands the flat cylinder on its edge, so it faces along z.
  coin.transform.localRotation = engine::Euler(90, 0, 0);
}

void DressFuel(GameObject& zone, const lv::Zone&) {
  Visual(zone, PrimitiveType::Cube, "Can", "barrier", {0, -0.2f, 0}, {0.5f, 0.6f, 0.5f});
}

// An arch over the line: two posts and a banner.
void DressFinish(GameObject& zone, const lv::Zone&) {
  for (float side : {-0.5f, 0.5f})
    Visual(zone, PrimitiveType::Cube, "FinishPost", "kerb", {side, 0, 0}, {0.04f, 1, 0.2f});
  // The posts are centred on the zone's edges and 0.04 wide, so they reach 0.52 on either side; a
  // banner 1.04 wide ends flush with them.
  Visual(zone, PrimitiveType::Cube, "FinishBanner", "hazard", {0, 0.45f, 0}, {1.04f, 0.12f, 0.2f});
}

// A gate ring at every checkpoint from the second on, hidden once it is
// reached. The rings stand beside the chain: everything below the chain's
// parent is a point of it.
void AddCheckpointRings(GameObject& root, const lv::LevelFile& level, game::LevelDataScript& data) {
  GameObject& rings = root.AddChild("CheckPointsArea");
  const auto& points = level.Chain("checkpoints");
  for (size_t i = 1; i < points.size(); ++i) {
    GameObject& ring =
        Visual(rings, PrimitiveType::Torus, "CheckPointsArea" + std::to_string(i - 1), "neon",
               points[i].pose.position + Vector3{0, 2.5f, 0}, {7, 7, 7});
    ring.transform.localRotation = engine::Euler(points[i].pose.rotation) * engine::Euler(90, 0, 0);
    // On top of the ring, upright: the ring stands on its side.
    const engine::Quaternion upright = glm::inverse(engine::Euler(90, 0, 0));
    CheckpointFlag(ring, upright * Vector3{0, 0.5f, 0}, 2.5f).transform.localRotation = upright;
    data.CheckPointsArea.emplace_back(&ring);
  }
}

void BuildGlass(GameObject& object, const lv::Prop& prop) {
  auto& r = object.AddComponent<engine::MeshRenderer>();
  r.mesh = engine::Mesh::Shared(PrimitiveType::Cube);
  r.SetMaterial(lv::LevelLook("glass"));
  // The car breaks the pane by driving into it.
  object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  auto& glass = object.AddComponent<fx::BreakableGlass>();
  // A pane without params breaks into a 3 by 3 grid; fractions in the file are cut off by the
  // cast.
  glass.columns = static_cast<int>(prop.params.Number("columns", 3));
  glass.rows = static_cast<int>(prop.params.Number("rows", 3));
}

// Before a jump: the follow camera lifts and pulls back to show the flight.
void AddJumpCamera(GameObject& zone, const lv::Zone&) {
  zone.AddComponent<game::ControllingCam_For_Stunts>();
}

// Zones the car itself reacts to by name or tag: nothing to add.
void PlainZone(GameObject&, const lv::Zone&) {}

// A crate on the line that the car smashes (the car's own pieces fly).
void DressCrate(GameObject& zone, const lv::Zone&) {
  Visual(zone, PrimitiveType::Cube, "CrateModel", "wood", {0, 0, 0}, {1, 1, 1});
}

// A camera beside the zone, looking at the stretch just past it; the car
// cuts to it in slow motion.
void AddActionCam(GameObject& zone, const lv::Zone&) {
  GameObject& cam = zone.Parent()->AddChild("ActionCam");
  const engine::Transform& t = zone.transform;
  const Vector3 ahead = t.Position() + t.Forward() * 22.0f;
  cam.transform.localPosition =
      t.Position() + t.Right() * 16.0f + Vector3{0, 7, 0} + t.Forward() * 8.0f;
  cam.transform.LookAt(ahead);
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.depth = 5;
  camera.farClipPlane = 500;
}

// A stunt camera above the channel ahead, off until the car drives in and
// the zone shows it in slow motion.
void AddStuntShot(GameObject& zone, const lv::Zone&) {
  GameObject& cam = zone.Parent()->AddChild("StuntCamera");
  const engine::Transform& t = zone.transform;
  cam.transform.localPosition =
      t.Position() - t.Right() * 12.0f + Vector3{0, 9, 0} + t.Forward() * 14.0f;
  cam.transform.LookAt(t.Position() + t.Forward() * 26.0f);
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.depth = 5;
  camera.farClipPlane = 500;
  cam.SetActive(false);
  zone.AddComponent<game::StuntCameraController>().StuntCamera = &cam;
}

// The follow camera's zones; the name picks the framing.
void AddFollowCamera(GameObject& zone, const lv::Zone&) {
  auto& c = zone.AddComponent<game::MainCameraController>();
  c.speed = 3;
  c.MoveCamUpward = zone.name == "MoveCamUpward";
}

void AddCameraReset(GameObject& zone, const lv::Zone&) {
  zone.AddComponent<game::MainCameraControllerFinal>().speed = 3;
}

void AddCameraLift(GameObject& zone, const lv::Zone&) {
  auto& lift = zone.AddComponent<game::CameraController>();
  lift.RequiredHeight = 5;
  lift.pitch_Angle_Float = 22;
}

// Each reset zone stops every follow-camera zone of the track, and each
// zone that brings the view down re-arms the raising zone before it.
void LinkCameraZones(GameObject& root) {
  std::vector<engine::Ref<GameObject>> zones;
  GameObject* lastUpward = nullptr;
  for (const auto& child : root.Children()) {
    auto* zone = child->GetComponent<game::MainCameraController>();
    if (!zone) continue;
    zones.emplace_back(child.get());
    if (child->name == "MoveCamUpward") {
      lastUpward = child.get();
    } else if (lastUpward) {
      zone->MoveCamUpward_Script = lastUpward;
      auto* up = lastUpward->GetComponent<game::MainCameraController>();
      if (child->name == "MoveCamDownward" && !up->MoveCamDownWard_Script)
        up->MoveCamDownWard_Script = child.get();
    }
  }
  for (const auto& child : root.Children())
    if (auto* reset = child->GetComponent<game::MainCameraControllerFinal>())
      reset->CameraControllers = zones;
}

const lv::LevelBuildKit& StuntKit() {
  static const lv::LevelBuildKit kit = [] {
    lv::LevelBuildKit k;
    k.zones = {{"Booster", DressPad},
               {"SuperBooster", DressPad},
               {"Coin", DressCoin},
               {"FuelCan", DressFuel},
               {"Finish", DressFinish},
               {"CameraZone", AddJumpCamera},
               {"CameraController2", PlainZone},
               {"ActionCamTrigger", AddActionCam},
               {"StuntShot", AddStuntShot},
               {"RollerCoaster", PlainZone},
               {"BoxExplode", DressCrate},
               {"CameraShakeFinalJump", PlainZone},
               {"DontHitPoliceCar_Text", PlainZone},
               {"ShowLeftRightButtons", PlainZone},
               {"MoveAICars_Cube", PlainZone},
               {"MoveCamUpward", AddFollowCamera},
               {"MoveCamDownward", AddFollowCamera},
               {"MoveCamDownForRocks", AddFollowCamera},
               {"MoveCamDownForRace", AddFollowCamera},
               {"CameraReset", AddCameraReset},
               {"CameraLift", AddCameraLift}};
    k.props = {{"BreakableGlass", BuildGlass}};
    AddStuntProps(k.props);
    return k;
  }();
  return kit;
}

engine::Ref<GameObject> Child(GameObject& root, std::string_view name) {
  return engine::Ref<GameObject>(root.FindChild(name));
}

// Puts a camera on the object built from the "CameraPosition" pose and sends it along the
// "preview" chain. A level without that pose gets no preview camera.
void AddPreviewCamera(GameObject& root, const lv::LevelFile& level) {
  GameObject* cam = root.FindChild("CameraPosition");
  GameObject* path = root.FindChild("preview");
  if (!cam) return;
  auto& camera = cam->AddComponent<engine::Camera>();
  camera.depth = 2;
  camera.farClipPlane = 500;
  auto& follow = cam->AddComponent<game::pathFollow>();
  follow.PathGroup = path;
  // The file may set the speed; otherwise it is 15. StuntLevelRules limits the setting to 1 to
  // 100, which keeps the camera moving.
  follow.movingSpeed = level.settings.Number("previewSpeed", 15);
  follow.damping = 2;
  follow.DistanceFrompoint = 2;
  follow.RestartingPoint = 0;
}

// A level's own opening shot ("openingShot" set): a camera touring the
// preview points, with a skip button.
engine::Ref<GameObject> AddOpeningShot(engine::Scene& scene, GameObject& root,
                                       const lv::LevelFile& level, game::LevelDataScript& data) {
  GameObject* points = root.FindChild("preview");
  if (level.settings.Number("openingShot", 0) <= 0 || !points) return {};
  GameObject& shot = root.AddChild("AnimStartingLvl");
  GameObject& cam = shot.AddChild("OpeningCamera");
  if (const lv::Pose* start = level.FindPose("CameraPosition")) {
    cam.transform.localPosition = start->position;
    cam.transform.localRotation = engine::Euler(start->rotation);
  }
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.depth = 3;
  camera.farClipPlane = 500;
  auto& tour = shot.AddComponent<game::ControllingCameraMovement>();
  tour.MainMenuCam = &cam;
  tour.DistanceFrompoint = 1;
  for (const auto& p : points->Children()) tour.path.emplace_back(p.get());
  engine::Canvas& ui = engine::MakeCanvas(scene, "OpeningCanvas");
  ui.sortingOrder = 5;
  ui.gameObject().SetParent(&shot, false);
  using namespace content::menu;
  // Top centre: the intro's skip before it sits at the bottom.
  Bind(ButtonAt(ui.gameObject(), "SkipLvlAnimButton", "SKIP", kTop, {0, kBelowBanner}, {200, 64},
                palette::kVideo),
       data, "SkipLvlAnim");
  shot.SetActive(false);
  return engine::Ref<GameObject>(shot);
}

// Lookups here use the names in the level file, and spelling counts: the pose is
// "CharacterSpawnpoint" while the field is CharacterSpawnPoint. A renamed pose must change here
// and in StuntLevelRules alike.
void AddLevelData(GameObject& root, const lv::LevelFile& level) {
  auto& data = root.AddComponent<game::LevelDataScript>();
  data.spawnPoint = Child(root, "spawnPoint");
  data.CharacterSpawnPoint = Child(root, "CharacterSpawnpoint");
  data.checkpoints = Child(root, "checkpoints");
  data.CameraPosition = Child(root, "CameraPosition");
  data.finishCameraTargetPosition = Child(root, "finishCamera");
  // Without settings a level gets 120 for the timer and 100 for fuel.
  data.LevelTimer = level.settings.Number("LevelTimer", 120);
  data.FuelTime = level.settings.Number("FuelTime", 100);
  AddCheckpointRings(root, level, data);
  data.AnimStartingLvl = AddOpeningShot(*root.scene(), root, level, data);
  // The gauge is the HUD's, in the scene this track is loaded over.
  if (GameObject* gauge = engine::Engine::Current().Scenes().FindAny("FuelImg"))
    data.FuelImg = gauge->GetComponent<engine::Image>();
}

}  // namespace

engine::SceneBuilder StuntLevelScene(std::string stem) {
  return [stem = std::move(stem)](engine::Scene& scene) {
    lv::LoadResult loaded = lv::LoadLevelFile(lv::LevelPath("stunt", stem), StuntLevelRules());
    if (!loaded) return;  // refused and logged: the scene holds no level
    engine::Engine& e = engine::Engine::Current();
    e.BeginBuild();
    GameObject& root = scene.CreateObject("Level");
    root.tag = "level";
    lv::BuildLevel(root, *loaded.level, StuntKit());
    LinkCameraZones(root);
    AddPreviewCamera(root, *loaded.level);
    AddLevelData(root, *loaded.level);
    e.EndBuild();
  };
}

// Scene names differ from file stems: "StuntNew3" loads hurdle3 and "FirstModeLevel3" loads
// megaramp3. Numbering starts at 1, and all hurdle scenes come before the mega ramps.
std::vector<engine::BuildEntry> StuntTrackScenes() {
  std::vector<engine::BuildEntry> out;
  for (int n = 1; n <= kHurdleTracks; ++n)
    out.push_back({"StuntNew" + std::to_string(n), StuntLevelScene(HurdleLevelStem(n))});
  for (int n = 1; n <= kMegaRampTracks; ++n)
    out.push_back({"FirstModeLevel" + std::to_string(n), StuntLevelScene(MegaRampLevelStem(n))});
  return out;
}

}  // namespace content
