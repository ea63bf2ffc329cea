/*
 * Assembles the playable city: world and traffic first, then light, then the controller with its
 * cars, spawn point and markers, and finally the camera, launchers, HUD, sounds and replay. The
 * CityParts returned by the city builder feed the later steps, and the controller is the object
 * they share. The launchers run before the HUD, which reads the controller's lists as it is built.
 * Car prefabs are only recipes here; their code runs when a car is made. The two course scenes are
 * passed straight on to the mission course builders.
 */
#include "content/open_world/open_world_scene.h"

#include "content/autopilot/autopilot_switch.h"
#include "content/cars/car_catalog.h"
#include "content/open_world/city_autopilot.h"
#include "content/open_world/city_plan.h"
#include "content/open_world/city_props.h"
#include "content/open_world/mission_courses.h"
#include "content/open_world/open_world_hud.h"
#include "content/open_world_race/race_scenes.h"
#include "content/replay/replay_scene.h"
#include "content/sound/scene_sounds.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/shader.h"
#include "engine/physics/ground_from_colliders.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/player_script_for_open_world.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/vehicle_camera.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// Searches depth first, the root included, and returns the first match, so a name used twice
// yields the one met earlier in the tree. The result is null when nothing matches.
GameObject* FindDeep(GameObject& root, std::string_view name) {
  if (root.name == name) return &root;
  for (const auto& child : root.Children())
    if (GameObject* found = FindDeep(*child, name)) return found;
  return nullptr;
}

// A nitro flame behind the car, off until the nitro button is held.
GameObject& NosFlame(GameObject& car) {
  // Created on the first call and shared by the flames of all later cars.
  static const auto flame =
      engine::Material::Create("NosFlame", {0.3f, 0.6f, 1, 1}, engine::Shader::Find("Unlit/Color"));
  GameObject& nos = car.AddChild("NosParticles");
  nos.transform.localPosition = {0, 0.45f, -2.5f};
  // One jet on each side. With the parent at -2.5, a jet is centred 2.9 behind the car's origin
  // and is 0.9 long, so it spans roughly -2.45 to -3.35.
  for (float side : {-0.35f, 0.35f}) {
    GameObject& jet = engine::CreatePrimitive(nos, engine::PrimitiveType::Cube, "Flame", flame);
    jet.transform.localPosition = {side, 0, -0.4f};
    jet.transform.localScale = {0.2f, 0.2f, 0.9f};
  }
  nos.SetActive(false);
  return nos;
}

// The garage's cars as the city drives them: the player's tag and the
// script that reads the city's zones.
std::vector<engine::Prefab> OpenWorldCars() {
  std::vector<engine::Prefab> cars;
  // The broken props are made once and shared by all car recipes, not rebuilt for each car.
  const open_world::BrokenProps broken = open_world::MakeBrokenProps();
  for (const engine::Prefab& base : CarCatalog::Current().DrivingTemplates()) {
    // The recipe runs after this function has returned, so it captures the base prefab and the
    // props by value; references would dangle. The base build must come first, because the
    // headlight search needs the finished body. A car without one of the lamps gets a null in that
    // slot, left before right.
    cars.push_back(
        {base.name, [base, broken](GameObject& car) {
           base.build(car);
           car.tag = "Player";
           car.AddComponent<vehicle::CarUserInput>();
           auto& script = car.AddComponent<game::PlayerScriptForOpenWorld>();
           script.ShatterBox = broken.box;
           script.BrokenChairs = broken.chairs;
           script.BrokenTable = broken.table;
           script.BrokenBusStop = broken.busStop;
           script.BrokenBench = broken.bench;
           script.color = open_world::LightTints();
           script.Headlights = {FindDeep(car, "HeadLightL"), FindDeep(car, "HeadLightR")};
           script.NosParticles = &NosFlame(car);
         }});
  }
  return cars;
}

void DayLight(engine::Scene& scene) {
  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform.localRotation = engine::Euler(48, -35, 0);
  auto& light = sun.AddComponent<engine::Light>();
  light.color = open_world::LightTints()[0];
  light.intensity = 0.9f;
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  // The settings are shared by all scenes, so they go back to their defaults first. Otherwise
  // values set by an earlier scene and not mentioned below would carry over.
  rs = engine::RenderSettings{};
  rs.ambientLight = {0.45f, 0.47f, 0.52f, 1};
  rs.fog = true;
  rs.fogMode = engine::FogMode::Linear;
  // Linear fog starts at 180 and is complete at 480; at 330 it is half way. The main camera cuts
  // off at 500, so objects are fully fogged before they vanish. Keep the fog end below that clip
  // distance when changing either.
  rs.fogStartDistance = 180;
  rs.fogEndDistance = 480;
  // Matching the horizon lets distant buildings fade into the sky. It is read after the reset, so
  // it is the default horizon colour.
  rs.fogColor = rs.skyHorizonColor;
}

GameObject& MainCamera(engine::Scene& scene, game::GameManagerOpenWorld& gm) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<engine::Camera>().farClipPlane = 500;
  auto& follow = cam.AddComponent<vehicle::VehicleCamera>();
  follow.distance = 8;
  follow.height = 3;
  follow.pitch = 10;
  // The controller keeps both the follow component and the camera object, so callers may ignore
  // the returned reference.
  gm.vehicleCamera = &follow;
  gm.blurradial = &cam;
  return cam;
}

}  // namespace

void BuildOpenWorldScene(engine::Scene& scene) {
  open_world::CityParts city = open_world::BuildCity(scene);
  // Shadows find the ground by a ray, not by walking the city's renderers.
  city.root->AddComponent<engine::GroundFromColliders>();
  open_world::BuildTraffic(scene, *city.root);
  DayLight(scene);
  GameObject& managerObject = scene.CreateObject("GameManagerOpenWorld");
  auto& gm = managerObject.AddComponent<game::GameManagerOpenWorld>();
  gm.Cars = OpenWorldCars();
  auto& autopilot = managerObject.AddComponent<AutopilotSwitch>();
  autopilot.set = SetCityAutopilot;
  autopilot.isOn = CityAutopilotOn;
  GameObject& spawn = scene.CreateObject("spawnPoint");
  spawn.transform.localPosition = city.spawn;
  spawn.transform.localRotation = engine::Euler(0, city.spawnYaw, 0);
  gm.spawnPoint = &spawn;
  gm.Stunts = city.stunts;
  // This assignment replaces the whole list, so it has to happen before the HUD is built, which
  // appends its parking button to it.
  gm.All_Missions_of_Enviornment = city.markers;
  gm.Floor = city.floor;
  MainCamera(scene, gm);
  // The HUD makes one button per drift and parking level known to the controller at that moment,
  // so the mission launchers must not move below it.
  open_world::BuildMissionLaunchers(scene, gm);
  open_world_race::BuildRaceLaunchers(scene, gm);
  open_world::BuildOpenWorldHud(scene, gm, city);
  sound::WireOpenWorldSounds(scene);
  PlaceOpenWorldReplay(scene);
}

void BuildDriftLevelScene(engine::Scene& scene) {
  open_world::BuildDriftCoursesScene(scene);
}

void BuildParkingLevelScene(engine::Scene& scene) {
  open_world::BuildParkingCoursesScene(scene);
}

}  // namespace content
