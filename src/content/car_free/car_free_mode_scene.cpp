/*
 * Builds the free-drive scene: sky and park, camera, the controller with its car templates, then
 * the HUD, sounds and replay. The parts meet in CarFreeModeManager, whose references are filled in
 * here, and the buttons call back into it by operation name. The park is built before the manager
 * is wired because the spawn point comes out of the level.
 */
#include "content/car_free/car_free_mode_scene.h"

#include "content/autopilot/autopilot_switch.h"
#include "content/car_free/car_free_autopilot.h"

#include "content/car_free/hold_button.h"
#include "content/car_free/ride_hud.h"
#include "content/cars/car_catalog.h"
#include "content/levels/level_builder.h"
#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_widgets.h"
#include "content/main_menu/pause_panel.h"
#include "content/replay/replay_scene.h"
#include "content/sound/scene_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/open_world/car_free_mode_manager.h"
#include "kits/vehicle/car_user_input.h"

namespace content {

using namespace content::menu;
using engine::GameObject;
using engine::Vector2;

namespace {

// Just past the 480 at which DaySky's fog becomes complete, so scenery has faded out before the
// far plane cuts it off.
constexpr float kFarClip = 500;
constexpr Vector2 kCornerButton{150, 64};

// Each car of the garage, driven by the player.
std::vector<engine::Prefab> PlayerCarTemplates() {
  // These are recipes, not cars: the garage index is captured by value, so a template still builds
  // its own car when it is run after the loop has ended.
  std::vector<engine::Prefab> out;
  out.reserve(kCarCount);
  for (int v = 0; v < kCarCount; ++v)
    out.push_back({"PlayerCar" + std::to_string(v), [v](GameObject& car) {
                     BuildDrivingCar(car, v);
                     car.tag = "Player";
                     car.AddComponent<vehicle::CarUserInput>();
                   }});
  return out;
}

void BuildPark(engine::Scene& scene, GameObject*& spawn) {
  GameObject& root = scene.CreateObject("Park");
  // If the file fails to load, the Park object stays without level content and the rest of the
  // scene is still built.
  if (auto park = levels::LoadLevelFile(levels::LevelPath("car_free", "park")))
    levels::BuildLevel(root, *park.level, {});
  // Must follow BuildLevel, since the spawn point is an object of the level.
  spawn = root.FindChild("carSpawnPoint");
}

void BuildPauseMenu(GameObject& canvas, game::CarFreeModeManager& m) {
  menu::PausePanelSpec spec;
  spec.controller = &m;
  spec.screenName = "pauseMenu";
  spec.resumeOp = "Resume";
  spec.resumeTakesPanel = false;
  spec.restartOp = "Restart";
  spec.homeName = "MenuButton";
  spec.homeOp = "Menu";
  spec.homeLabel = "MENU";
  spec.soundOp = "SoundValue";
  spec.musicOp = "Musicvalue";
  spec.buttonsOp = "SetButtonControls";
  spec.wheelName = "SteeringControl";
  spec.wheelOp = "SetSteeringControls";
  spec.tiltOp = "SettiltControls";
  const menu::PausePanel pause = menu::BuildPausePanel(canvas, spec);
  // Both sliders start at 0 without running SoundValue or Musicvalue, so building the menu does
  // not count as the player moving them.
  pause.sound->SetValueWithoutNotify(0);
  pause.music->SetValueWithoutNotify(0);
  m.sound = RefTo(*pause.sound);
  m.music = RefTo(*pause.music);
  m.pauseMenu = engine::Ref<GameObject>(*pause.screen);
}

void BuildHud(engine::Scene& scene, game::CarFreeModeManager& m) {
  GameObject& canvas = engine::MakeCanvas(scene, "Canvas").gameObject();
  ride::DrivingButtons drive = ride::AddDrivingButtons(canvas, true);
  m.mobilebuttons = RefTo(*drive.buttons);
  // The nitro object can be dereferenced without a check because the buttons were requested with
  // nitro set to true.
  auto& hold = *drive.nitro->GetComponent<HoldButton>();
  // Pressing and lifting are separate calls, so the boost lasts as long as the finger stays down.
  // The names are text and must match the manager's operations exactly.
  hold.onDown.push_back({engine::Ref<engine::Component>(m), "UseNitro", {}});
  hold.onUp.push_back({engine::Ref<engine::Component>(m), "UseNitroStop", {}});
  Bind(PlayHud(menu::PauseKey(
           ButtonAt(canvas, "PauseButton", "PAUSE", kTopLeft, {95, -102}, kCornerButton))),
       m, "Pause");
  Bind(PlayHud(menu::ResetKey(
           ButtonAt(canvas, "ResetButton", "RESET", kTopRight, {-95, -102}, kCornerButton))),
       m, "ResetCar");
  BuildPauseMenu(canvas, m);
  // LoadingOverlay sets this pointer through its reference parameter, so the overlay has to be
  // made before LoadingBar is assigned.
  engine::Slider* bar = nullptr;
  m.loadingScreen = engine::Ref<GameObject>(ride::LoadingOverlay(canvas, "loadingScreen", bar));
  m.LoadingBar = engine::Ref<engine::Slider>(bar);
}

}  // namespace

void BuildCarFreeModeScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  e.BeginBuild();
  ride::DaySky();
  GameObject* spawn = nullptr;
  BuildPark(scene, spawn);
  engine::Camera& camera = ride::MainCamera(scene, "Main Camera", kFarClip);
  auto& follow = camera.gameObject().AddComponent<vehicle::VehicleCamera>();
  follow.distance = 7.5f;
  follow.height = 3.0f;
  follow.pitch = 10;

  auto& m = scene.CreateObject("CarFreeModeManager").AddComponent<game::CarFreeModeManager>();
  m.carPrefabs = PlayerCarTemplates();
  m.carSpawnPoint = engine::Ref<GameObject>(spawn);
  m.playerCamera = RefTo(follow);
  m.blurradial = RefTo(camera);
  auto& boost = m.gameObject().AddComponent<engine::AudioSource>();
  boost.clip = "nitro";
  // The boost clip stays silent when the scene starts and waits to be played through boostersound.
  boost.playOnAwake = false;
  m.boostersound = RefTo(boost);
  auto& autopilot = m.gameObject().AddComponent<AutopilotSwitch>();
  autopilot.set = SetCarFreeAutopilot;
  autopilot.isOn = CarFreeAutopilotOn;
  BuildHud(scene, m);
  sound::WireCarFreeSounds(scene, m);
  PlaceCarFreeReplay(scene);
  e.EndBuild();
}

}  // namespace content
