/*
 * Turns the level number kept in the store into a complete race scene. The level's parsed file, if
 * there is one, picks the sky, the track and the fly-over shots; without it the scene is still
 * built, with a day sky and no track. The controller is made early, because the levels, cameras,
 * screen and sounds are all hung on its fields. The screen comes before the sounds and the replay,
 * which look for finished buttons and panels. The marker and autopilot callbacks start from the
 * controller's static handle and find the player's car anew on each call.
 */
#include "content/race/race_scene.h"

#include <fmt/format.h>

#include "content/autopilot/autopilot_switch.h"
#include "content/ghost/ghost_car.h"
#include "content/levels/level_builder.h"
#include "content/parts/race_readout.h"
#include "content/race/race_fly_over.h"
#include "content/race/race_levels.h"
#include "content/race/race_parts.h"
#include "content/replay/replay_scene.h"
#include "content/sound/scene_sounds.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/modes/derby_race/level_data_race_mode_script.h"
#include "game/modes/derby_race/opponent_follow.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/derby_race/race_progress.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/vehicle_camera.h"

namespace content {

using engine::GameObject;
using engine::Scene;

namespace {

// The colours and sun direction of one weather; sunAngles are Euler angles in degrees, so {18,
// -60, 0} is a low sun and {60, 140, 0} a high one.
struct Sky {
  engine::Color top, horizon, ground, sun, ambient;
  engine::Vector3 sunAngles;
};

// Matches the name exactly, case included; "day" has no branch of its own and takes the last
// return, as does a name that is not known.
Sky SkyFor(const std::string& name) {
  if (name == "sunset")
    return {{0.2f, 0.25f, 0.55f, 1}, {0.98f, 0.62f, 0.38f, 1}, {0.3f, 0.25f, 0.25f, 1},
            {1, 0.75f, 0.55f, 1},    {0.45f, 0.38f, 0.42f, 1}, {18, -60, 0}};
  if (name == "overcast")
    return {{0.45f, 0.52f, 0.6f, 1}, {0.78f, 0.8f, 0.83f, 1},  {0.35f, 0.37f, 0.36f, 1},
            {0.9f, 0.92f, 0.95f, 1}, {0.52f, 0.54f, 0.58f, 1}, {55, 20, 0}};
  if (name == "desert")
    return {{0.2f, 0.45f, 0.85f, 1}, {0.95f, 0.85f, 0.68f, 1}, {0.6f, 0.5f, 0.38f, 1},
            {1, 0.95f, 0.82f, 1},    {0.5f, 0.46f, 0.4f, 1},   {60, 140, 0}};
  return {{0.22f, 0.48f, 0.9f, 1}, {0.72f, 0.85f, 0.97f, 1}, {0.36f, 0.38f, 0.4f, 1},
          {1, 0.97f, 0.9f, 1},     {0.44f, 0.47f, 0.52f, 1}, {48, -35, 0}};
}

void Lighting(Scene& scene, const std::string& skyName) {
  const Sky sky = SkyFor(skyName);
  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform.localRotation = engine::Euler(sky.sunAngles);
  auto& light = sun.AddComponent<engine::Light>();
  light.color = sky.sun;
  light.intensity = 0.9f;
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  // The settings are shared rather than owned by the scene, so they go back to their defaults
  // first; otherwise a field not set below would keep what an earlier scene gave it.
  rs = engine::RenderSettings{};
  rs.ambientLight = sky.ambient;
  rs.skyTopColor = sky.top;
  rs.skyHorizonColor = sky.horizon;
  rs.skyGroundColor = sky.ground;
  rs.fog = true;
  rs.fogMode = engine::FogMode::Linear;
  // Linear fog is absent up to 140, half thick at 285 and full at 430. The cameras' far plane of
  // 440 must stay beyond that end, or the track would be cut off while still visible.
  rs.fogStartDistance = 140;
  rs.fogEndDistance = 430;
  // The same colour as the horizon, so that fully fogged ground blends into the sky behind it.
  rs.fogColor = sky.horizon;
}

// Hands the object back so that a caller can add its own camera script in the same statement.
GameObject& CameraOn(GameObject& g, float depth) {
  auto& camera = g.AddComponent<engine::Camera>();
  camera.depth = depth;
  // Beyond the fog: nothing there to draw.
  camera.farClipPlane = 440;
  return g;
}

// The fly-over rig carries the race camera until the intro ends.
void Cameras(Scene& scene, game::RaceModeIGM& race, const levels::LevelFile* level) {
  GameObject& rig = scene.CreateObject("CameraObject");
  auto& fly = rig.AddComponent<race::RaceFlyOver>();
  if (level)
    for (const auto& p : level->Chain("preview"))
      // The race camera sits on the rig pitched 35 degrees down.
      fly.shots.push_back(
          {p.pose.position, engine::Euler(p.pose.rotation) * engine::Euler(-35, 0, 0)});
  // A level without preview points, or no level at all, leaves the rig at its default pose with no
  // shots. Otherwise it starts on the first shot, so the first frame already shows the track.
  if (!fly.shots.empty()) {
    rig.transform.localPosition = fly.shots.front().position;
    rig.transform.localRotation = fly.shots.front().rotation;
  }
  race.CameraObject = &rig;

  GameObject& cam = rig.AddChild("RCCCamera");
  cam.tag = "MainCamera";
  CameraOn(cam, 0);
  auto& follow = cam.AddComponent<vehicle::VehicleCamera>();
  // Off at the start, because the rig is what moves this camera during the intro.
  follow.following = false;
  follow.distance = 8.5f;
  follow.height = 2.8f;
  follow.pitch = 9;
  race.vehicleCamera = &follow;
  race.blurradial = cam.GetComponent<engine::Camera>();

  GameObject& back = scene.CreateObject("BackCam");
  CameraOn(back, 1).AddComponent<race::RaceRearCamera>();
  GameObject& finish = scene.CreateObject("LevelFinishCam");
  CameraOn(finish, 2).AddComponent<race::RaceFinishCamera>();
}

// The volume riding with one opponent: the player inside turns it see-through.
void SeeThroughVolume(Scene& scene) {
  // Kinematic and a trigger, so the box can notice the player's car without being pushed by it or
  // pushing back.
  GameObject& volume = scene.CreateObject("OpponentFollow");
  auto& body = volume.AddComponent<engine::Rigidbody>();
  body.SetIsKinematic(true);
  auto& box = volume.AddComponent<engine::BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize({3.2f, 2.2f, 6.5f});
  volume.AddComponent<game::OpponentFollow>();
}

// Makes one child and one data script for each level number, whether or not its file was read. The
// script is added to the list before the file is checked, so that the index in LevlesScript stays
// equal to the level number; skipping an empty slot earlier would shift the later levels down.
void Levels(GameObject& parent, game::RaceModeIGM& race, int current) {
  const auto& files = race::RaceLevels();
  for (int n = 0; n < race::kRaceLevelCount; ++n) {
    GameObject& g = parent.AddChild(fmt::format("Level{}", n));
    auto& data = g.AddComponent<game::LevelDataRaceModeScript>();
    race.LevlesScript.emplace_back(data);
    const auto& file = files[static_cast<size_t>(n)];
    if (!file) continue;
    data.LevelTimer = file->settings.Number("LevelTimer", 120);
    data.totalAICars = race::OpponentCount(*file);
    // Only the level to be raced is built: the others keep their numbers.
    if (n == current) race::BuildRaceLevel(g, *file, data);
    // Applies to the level to be raced as well: it is built but left switched off here.
    g.SetActive(false);
  }
}

// Null as soon as one link is missing: no controller, no car yet, or a car without progress.
game::RaceProgress* PlayerProgress() {
  const game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
  GameObject* car = race ? race->Player.Get() : nullptr;
  return car ? car->GetComponent<game::RaceProgress>() : nullptr;
}

const GameObject* NextGateOfPlayer() {
  const game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
  const game::RaceProgress* progress = PlayerProgress();
  // A progress that was found implies a controller, so race needs no null check of its own. There
  // is no gate to show before the start is released or once the race is over.
  if (!progress || !race->released() || race->GameFinished) return nullptr;
  return progress->NextGate();
}

// Returns whether the request was met, not whether the autopilot is on: switching off a car that
// never had a pilot is a success, while a missing car or level data is a failure either way.
bool SetRaceAutopilot(bool on) {
  game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
  GameObject* car = race ? race->Player.Get() : nullptr;
  const game::LevelDataRaceModeScript* level = race ? race->CurrentLevelData() : nullptr;
  if (!car || !level) {
    engine::Log::Warning("autopilot: no race car in play");
    return false;
  }
  auto* pilot = car->GetComponent<vehicle::Autopilot>();
  if (!on) {
    if (pilot) pilot->SetEnabled(false);
    return true;
  }
  // A line needs two points to give a direction; this is checked before a pilot is added, so a
  // refusal leaves the car unchanged.
  if (level->racingLine.size() < 2) {
    engine::Log::Warningf("autopilot: race level {} has no line to drive", race->currentLevel);
    return false;
  }
  if (!pilot) {
    // A fresh line starts at its first point: a circuit's line also ends
    // beside the grid, where picking up the nearest point would end it.
    pilot = &car->AddComponent<vehicle::Autopilot>();
    pilot->SetRoute(level->racingLine, level->racingLineClosed);
    return true;
  }
  // The pilot still has its route from the first time, but the car may have been driven elsewhere
  // since, so it has to join the line again from where it is now.
  pilot->SetEnabled(true);
  pilot->PickUpLine();
  return true;
}

bool RaceAutopilotOn() {
  const game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
  const GameObject* car = race ? race->Player.Get() : nullptr;
  const auto* pilot = car ? car->GetComponent<vehicle::Autopilot>() : nullptr;
  return pilot && pilot->enabled();
}

}  // namespace

void BuildRaceScene(Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  const int current = engine::PlayerPrefs::GetInt(game::keys::kCurrentLevel);
  const auto& files = race::RaceLevels();
  // Null for a number outside the list or an empty slot. With 11 slots, a stored 11 or -1 gives
  // null instead of reading past the ends.
  const levels::LevelFile* level = current >= 0 && current < static_cast<int>(files.size()) &&
                                           files[static_cast<size_t>(current)]
                                       ? &*files[static_cast<size_t>(current)]
                                       : nullptr;
  e.BeginBuild();
  Lighting(scene, level ? level->settings.Text("sky", "day") : "day");
  GameObject& root = scene.CreateObject("RaceModeIGM");
  auto& race = root.AddComponent<game::RaceModeIGM>();
  race.PlayerVehicles = race::PlayerRaceCars();
  race.OpponentPlayers = race::OpponentRaceCars();
  // Takes the unchecked number: one that is out of range equals no index in the loop, so no track
  // is built.
  Levels(root, race, current);
  race.carsParent = &scene.CreateObject("Cars");
  Cameras(scene, race, level);
  SeeThroughVolume(scene);
  race::BuildRaceHud(scene, race);
  sound::WireRaceSounds(scene, race);
  NextCheckpointMarker& marker = BuildNextCheckpointMarker(scene);
  marker.next = [] { return NextGateOfPlayer(); };
  auto& autopilot = root.AddComponent<AutopilotSwitch>();
  autopilot.set = SetRaceAutopilot;
  autopilot.isOn = RaceAutopilotOn;
  PlaceRaceGhost(scene);
  PlaceRaceReplay(scene);
  e.EndBuild();
}

// The returned builder runs later, when the scene is loaded, so it keeps its own copy of the name.
engine::SceneBuilder RaceExtraScene(std::string name) {
  return [name = std::move(name)](Scene& scene) {
    engine::Engine& e = engine::Engine::Current();
    e.BeginBuild();
    // Distant hills round the track, drawn only.
    GameObject& root = scene.CreateObject(name);
    for (int i = 0; i < 12; ++i) {
      // Twelve steps of 30 degrees make a full circle: hill 0 stands at (0, -40, 900) and hill 3,
      // at 90 degrees, at (900, -40, 0).
      const float a = 6.2831853f * static_cast<float>(i) / 12;
      GameObject& hill =
          engine::CreatePrimitive(root, engine::PrimitiveType::Sphere, fmt::format("Hill{}", i),
                                  levels::LevelLook("grass"));
      hill.transform.localPosition = {900 * std::sin(a), -40, 900 * std::cos(a)};
      // The height scale runs through 160, 200 and 240 and repeats, so that neighbouring hills
      // differ.
      hill.transform.localScale = {380, 160 + 40 * static_cast<float>(i % 3), 300};
    }
    e.EndBuild();
  };
}

}  // namespace content
