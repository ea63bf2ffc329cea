/*
 * Builds two scenes: the stunt scene around its level controller, and the stage shown over a
 * finished level. In the first, the controller is created before the rest, and each part builder
 * then fills in the controller's fields, so their order matters where one part reads what an
 * earlier one stored. The second is self-contained, with its own cars, confetti and camera under
 * one stage object.
 */
#include "content/stunt/game_scene.h"
#include "content/replay/replay_scene.h"
#include "content/sound/scene_sounds.h"

#include "content/autopilot/autopilot_switch.h"
#include "content/cars/car_catalog.h"
#include "content/ghost/ghost_car.h"
#include "content/settings/links.h"
#include "content/stunt/game_scene_parts.h"
#include "content/stunt/stunt_autopilot.h"
#include "content/stunt/stunt_car.h"
#include "content/stunt/stunt_levels.h"
#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "game/modes/stunt/controlling_finishing_car_animation.h"
#include "kits/fx/particle_emitter.h"

namespace content {

using engine::GameObject;

namespace {

void BuildLight(engine::Scene& scene) {
  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform.localRotation = engine::Euler(50, -30, 0);
  auto& light = sun.AddComponent<engine::Light>();
  light.color = {1, 0.96f, 0.88f, 1};
  light.intensity = 0.9f;
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  // The settings are shared by whatever scene is current, so they are put back to their defaults
  // first; otherwise values left by an earlier scene would stay in the fields not set here.
  rs = engine::RenderSettings{};
  rs.ambientLight = {0.45f, 0.47f, 0.52f, 1};
  rs.fog = true;
  rs.fogMode = engine::FogMode::Linear;
  // Linear fog begins at 180 and is complete at 480, so something 330 away is half hidden.
  rs.fogStartDistance = 180;
  rs.fogEndDistance = 480;
  // Fog in the horizon's colour lets distant track fade into the sky. It is read after the reset,
  // so it is the default horizon colour.
  rs.fogColor = rs.skyHorizonColor;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  e.BeginBuild();
  BuildLight(scene);
  auto& gm = scene.CreateObject("IngameManager").AddComponent<game::IngameManager>();
  gm.PlayerVehicles = StuntCarTemplates();
  gm.rateUsLink = Links().rateUs;
  auto& autopilot = gm.gameObject().AddComponent<AutopilotSwitch>();
  autopilot.set = SetStuntAutopilot;
  autopilot.isOn = StuntAutopilotOn;
  gm.gameObject().AddComponent<StuntAutopilotRun>();
  // Track numbers start at 1, so slot 0 stays empty and the list is one longer than the number of
  // tracks. Track 1 is at index 1, and the last track at index kMegaRampTracks would be out of
  // range without the extra slot.
  gm.LevlesScript.assign(static_cast<size_t>(kMegaRampTracks) + 1, "");
  for (int n = 1; n <= kMegaRampTracks; ++n)
    gm.LevlesScript[static_cast<size_t>(n)] = MegaRampLevelStem(n);
  stunt_scene::BuildCameras(scene, gm);
  stunt_scene::BuildDrivers(scene, gm);
  stunt_scene::BuildIntro(scene, gm);
  // Must come before BuildPanels, which looks for the pause button under the HUD canvas stored
  // here.
  stunt_scene::BuildHud(scene, gm);
  stunt_scene::BuildPanels(scene, gm);
  sound::WireStuntSounds(scene, gm);
  PlaceStuntGhost(scene);
  PlaceStuntReplay(scene);
  e.EndBuild();
}

void BuildFinishAnimScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  e.BeginBuild();
  // Far below the tracks, so nothing of the level shows around it.
  GameObject& stage = scene.CreateObject("FinishStage");
  stage.transform.localPosition = {0, -400, 0};
  GameObject& floor =
      engine::CreatePrimitive(stage, engine::PrimitiveType::Cylinder, "Podium",
                              engine::Material::Create("Podium", engine::Rgb(40, 44, 60)));
  floor.transform.localScale = {14, 0.4f, 14};
  GameObject& ground =
      engine::CreatePrimitive(stage, engine::PrimitiveType::Cube, "Ground",
                              engine::Material::Create("FinishGround", engine::Rgb(96, 160, 72)));
  ground.transform.localPosition = {0, -0.5f, 0};
  ground.transform.localScale = {400, 0.5f, 400};
  auto& show = stage.AddComponent<game::ControllingFinishingCarAnimation>();
  const auto& cars = CarCatalog::Current().Templates();
  for (size_t v = 0; v < cars.size(); ++v) {
    GameObject& car = engine::Instantiate(cars[v], scene, &stage);
    // The cars share one spot, so they are made inactive and one can be shown at a time. The list
    // keeps the catalogue's order, so an index means the same car in both.
    car.transform.localPosition = {0, 0.2f, 0};
    car.SetActive(false);
    show.Cars.emplace_back(&car);
  }
  GameObject& confetti = stage.AddChild("Confetti");
  confetti.transform.localPosition = {0, 4, 0};
  auto& burst = confetti.AddComponent<fx::ParticleEmitter>();
  fx::MakeConfetti(burst);
  burst.rate = 40;
  burst.playOnAwake = true;
  GameObject& cam = stage.AddChild("FinishCamera");
  // The car stands left of the result panel.
  cam.transform.localPosition = {5, 3, -8};
  // LookAt takes a world point, so the stage point is converted first: {4.5, 0.8, 0} on a stage at
  // height -400 becomes {4.5, -399.2, 0}. Aiming to the right of the car at x = 0 is what puts it
  // on the left of the picture.
  cam.transform.LookAt(stage.transform.TransformPoint({4.5f, 0.8f, 0}));
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.depth = 6;
  e.EndBuild();
}

}  // namespace content
