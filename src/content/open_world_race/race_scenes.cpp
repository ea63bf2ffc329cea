/*
 * Assembles the night and day open-world race scenes from one recipe, and sets up the city's
 * launchers for the night races. A night flag picks the sky table, opponent cars, level folder,
 * sounds and replay settings. The builder creates the race controller early, then passes it to the
 * cameras, levels, HUD and ghost. Callbacks for the autopilot, checkpoint marker and replay
 * instead find the controller at the time they run.
 */
#include "content/open_world_race/race_scenes.h"

#include <fmt/format.h>

#include "content/autopilot/autopilot_switch.h"
#include "content/ghost/ghost_car.h"
#include "content/open_world_race/race_parts.h"
#include "content/parts/race_readout.h"
#include "content/replay/replay_scene.h"
#include "content/sound/scene_sounds.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_settings.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/level_data_race.h"
#include "game/modes/open_world/map_camera_controller.h"
#include "game/modes/open_world/race_game_manager_in_open_world.h"
#include "game/modes/open_world/race_level_data_open_world.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/waypoints_container.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

// The mini-map's corner of the screen, framed by the HUD (top-left, below
// the advert banner).
constexpr engine::ViewportRect kMapViewport{20.0f / 1280, 428.0f / 720, 256.0f / 1280,
                                            202.0f / 720};

// The tables below fill this by position, so adding or moving a field means changing both of them.
struct TimeOfDay {
  Color sun;
  float sunIntensity;
  engine::Vector3 sunAngles;
  Color ambient, skyTop, skyHorizon, skyGround, fog;
  float fogStart, fogEnd;
};

constexpr TimeOfDay kNight{{0.55f, 0.62f, 0.85f, 1},
                           0.22f,
                           {35, 140, 0},
                           {0.1f, 0.11f, 0.16f, 1},
                           {0.01f, 0.02f, 0.06f, 1},
                           {0.08f, 0.09f, 0.18f, 1},
                           {0.03f, 0.03f, 0.05f, 1},
                           {0.05f, 0.06f, 0.11f, 1},
                           90,
                           380};
constexpr TimeOfDay kDay{{1, 0.97f, 0.9f, 1},
                         1.0f,
                         {50, -30, 0},
                         {0.5f, 0.53f, 0.58f, 1},
                         {0.22f, 0.48f, 0.92f, 1},
                         {0.72f, 0.85f, 0.97f, 1},
                         {0.3f, 0.42f, 0.25f, 1},
                         {0.72f, 0.85f, 0.97f, 1},
                         260,
                         700};

GameObject& Sky(engine::Scene& scene, const TimeOfDay& t) {
  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform.localRotation = engine::Euler(t.sunAngles);
  auto& light = sun.AddComponent<engine::Light>();
  light.color = t.sun;
  light.intensity = t.sunIntensity;
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  // The settings are shared rather than owned by a scene, so they are reset to defaults first;
  // otherwise values left by an earlier scene and not set here would carry over.
  rs = engine::RenderSettings{};
  rs.ambientLight = t.ambient;
  rs.skyTopColor = t.skyTop;
  rs.skyHorizonColor = t.skyHorizon;
  rs.skyGroundColor = t.skyGround;
  rs.fog = true;
  // Linear fog grows evenly from start to end: at night, 90 to 380, it is half strength at 235.
  rs.fogMode = engine::FogMode::Linear;
  rs.fogColor = t.fog;
  rs.fogStartDistance = t.fogStart;
  rs.fogEndDistance = t.fogEnd;
  return sun;
}

void Cameras(engine::Scene& scene, game::RaceGameManager_In_OpenWorld& gm) {
  GameObject& main = scene.CreateObject("Main Camera");
  main.tag = "MainCamera";
  auto& camera = main.AddComponent<engine::Camera>();
  auto& follow = main.AddComponent<vehicle::VehicleCamera>();
  follow.pitch = 9;
  gm.vehicleCamera = &follow;
  gm.cameraObject = &main;
  gm.blurradial = &camera;

  GameObject& map = scene.CreateObject("MapCamera");
  auto& view = map.AddComponent<engine::Camera>();
  // A camera with a higher depth draws later, so the map goes over the main view, within its own
  // corner rectangle.
  view.depth = 2;
  view.rect = kMapViewport;
  view.fieldOfView = 60;
  view.farClipPlane = 200;
  view.clearFlags = engine::CameraClearFlags::SolidColor;
  view.backgroundColor = {0.02f, 0.03f, 0.05f, 1};
  gm.mapcamera_Controller = &map.AddComponent<game::MapCameraController>();
}

game::RaceGameManager_In_OpenWorld* LiveRace() {
  return engine::Engine::Current().FindObjectOfType<game::RaceGameManager_In_OpenWorld>();
}

// Returns whether the request was met. Switching off succeeds even if the car never had a pilot,
// but both directions need a car and level data.
bool SetCityRaceAutopilot(bool on) {
  game::RaceGameManager_In_OpenWorld* gm = LiveRace();
  GameObject* car = gm ? gm->Player.Get() : nullptr;
  if (!car || !gm->raceleveldata_script) {
    engine::Log::Warning("autopilot: no race car in play");
    return false;
  }
  auto* pilot = car->GetComponent<vehicle::Autopilot>();
  if (!on) {
    if (pilot) pilot->SetEnabled(false);
    return true;
  }
  GameObject* line = gm->raceleveldata_script->gameObject().FindChild(open_world_race::kPlayerLine);
  auto* route = line ? line->GetComponent<vehicle::WaypointsContainer>() : nullptr;
  // A line needs at least two points to give a direction.
  if (!route || route->Count() < 2) {
    engine::Log::Warning("autopilot: this race has no line to drive");
    return false;
  }
  // The pilot is added on first use and afterwards kept, disabled or enabled. By a later switch-on
  // the car may have been driven elsewhere, so the pilot picks up the line again instead of
  // getting a new route.
  if (!pilot) {
    pilot = &car->AddComponent<vehicle::Autopilot>();
    pilot->SetRoute(*route);
    pilot->useNitro = false;
    return true;
  }
  pilot->SetEnabled(true);
  pilot->PickUpLine();
  return true;
}

// A missing controller, car or pilot reads as off.
bool CityRaceAutopilotOn() {
  const game::RaceGameManager_In_OpenWorld* gm = LiveRace();
  const GameObject* car = gm ? gm->Player.Get() : nullptr;
  const auto* pilot = car ? car->GetComponent<vehicle::Autopilot>() : nullptr;
  return pilot && pilot->enabled();
}

void PlaceCityRaceReplay(engine::Scene& scene, bool night) {
  ReplaySetup setup;
  setup.scene = night ? "NightRaceTrack" : "Day TimeGreenLand";
  // The two result names must match those given to Dialog in the HUD.
  setup.panels = {"CongratulationPanel", "YouFailPanel", "PausePanel"};
  setup.findPlayer = [] {
    const game::RaceGameManager_In_OpenWorld* gm = LiveRace();
    return gm ? gm->Player.Get() : nullptr;
  };
  // The level key differs by series, while the vehicle key is shared by both.
  setup.settingKeys = {night ? game::keys::kRaceLevelNu : game::keys::kRaceLevelNu2,
                       game::keys::kSelectedVehicle};
  PlaceReplay(scene, std::move(setup));
}

// The controller has to exist before the cameras, levels and HUD, which write into it.
void BuildRaceScene(engine::Scene& scene, bool night) {
  GameObject& sun = Sky(scene, night ? kNight : kDay);
  GameObject& managerObject = scene.CreateObject("RaceGameManager_In_OpenWorld");
  auto& gm = managerObject.AddComponent<game::RaceGameManager_In_OpenWorld>();
  gm.DirectionalLight_Game = &sun;
  gm.Cars = open_world_race::RacePlayerCars();
  gm.AICar = open_world_race::RaceOpponentCars(night);
  Cameras(scene, gm);
  open_world_race::BuildRaceLevels(
      scene, gm,
      open_world_race::LoadSeries(night ? open_world_race::kNightFolder
                                        : open_world_race::kDayFolder));
  open_world_race::BuildRaceHud(scene, gm);
  sound::WireOpenWorldRaceSounds(scene, night);
  NextCheckpointMarker& marker = BuildNextCheckpointMarker(scene);
  marker.groundBelow = 2.5f;
  // Gives no checkpoint until the race has started, nor when there is no controller.
  marker.next = [] {
    const auto* live = LiveRace();
    return live && live->RaceStart_Bool ? live->PlayerNextCheckpoint() : nullptr;
  };
  auto& autopilot = managerObject.AddComponent<AutopilotSwitch>();
  autopilot.set = SetCityRaceAutopilot;
  autopilot.isOn = CityRaceAutopilotOn;
  PlaceOpenWorldRaceGhost(scene, gm, night);
  PlaceCityRaceReplay(scene, night);
}

}  // namespace

void BuildNightRaceTrackScene(engine::Scene& scene) {
  BuildRaceScene(scene, true);
}

void BuildDayTimeGreenLandScene(engine::Scene& scene) {
  BuildRaceScene(scene, false);
}

namespace open_world_race {

// Loads each series to count its accepted files, so refused ones get no launcher. With three night
// levels the launchers are RacingLevels0 to RacingLevels2, with LevelNu 0 to 2; the day series
// yields a count alone.
void BuildRaceLaunchers(engine::Scene& scene, game::GameManagerOpenWorld& gm) {
  const size_t nights = LoadSeries(kNightFolder).size();
  for (size_t i = 0; i < nights; ++i) {
    GameObject& launcher = scene.CreateObject(fmt::format("RacingLevels{}", i));
    // Deactivated before the component is added, so its level number and controller are set while
    // the object is inactive.
    launcher.SetActive(false);
    auto& race = launcher.AddComponent<game::LevelDataRace>();
    race.LevelNu = static_cast<int>(i);
    race.gameManagerOpenWorld = &gm;
    gm.RacingLevels.emplace_back(launcher);
  }
  gm.Day_Racing_Levels_Nu = static_cast<int>(LoadSeries(kDayFolder).size());
}

}  // namespace open_world_race

}  // namespace content
