/*
 * Assembles two scenes around one shared ride. BuildFreeRide makes the chase camera, the bike, the
 * manager and the HUD, and returns pointers to the canvas and the manager; the park scene calls it
 * over a level file's ground, the city scene over the open world's streets. The city then uses
 * those pointers to add its map and a ride line. Buttons are bound by operation name to the
 * manager or to the bike's path controller, so both must exist before the HUD is built. Sounds are
 * wired last, once the scene's objects are in place.
 */
#include "content/bike/bike_catalog.h"
#include "content/bike/bike_levels.h"
#include "content/bike/bike_mode_scene.h"
#include "content/car_free/ride_hud.h"
#include "content/levels/level_builder.h"
#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_widgets.h"
#include "content/main_menu/pause_panel.h"
#include "content/open_world/city_plan.h"
#include "content/open_world/open_world_hud.h"
#include "content/settings/links.h"
#include "content/sound/scene_sounds.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/ground_from_colliders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/open_world/bike_collider_controller.h"
#include "game/modes/open_world/bike_trick_input.h"
#include "game/modes/open_world/chase_camera_clearance.h"
#include "game/modes/open_world/game_manager_scene_day_bike.h"
#include "kits/bike/bike_camera.h"

// The bike's free rides: the park and, once reached, the city.
namespace content {

using namespace content::menu;
using engine::GameObject;
using engine::Vector2;
using game::GameManagerSceneDayBike;

namespace {

constexpr Vector2 kCorner{150, 64};
// An index into BikeList: 1 is the Enduro, with a top speed of 90 km/h.
constexpr int kFreeRideBike = 1;
constexpr float kCityFarClip = 400;

engine::Ref<GameObject> Obj(GameObject& g) {
  return engine::Ref<GameObject>(g);
}

void BuildFreeRideHud(GameObject& canvas, GameManagerSceneDayBike& m, GameObject& bike) {
  const ride::DrivingButtons drive = ride::AddDrivingButtons(canvas, false);
  engine::Button& pause =
      menu::PauseKey(ButtonAt(canvas, "PauseButton", "PAUSE", kTopLeft, {95, -102}, kCorner));
  engine::Button& reset = ButtonAt(canvas, "ResetButton", "RESET", kTopRight, {-95, -102}, kCorner);
  // Goes straight to the bike's path controller, not the manager; the pointer is dereferenced
  // unchecked, so the bike must come from BuildPlayerBike, which adds that component.
  Bind(menu::ResetKey(reset), *bike.GetComponent<game::BikeColliderController>(), "Respawn");
  menu::PlayHud(pause);
  menu::PlayHud(reset);
  BuildTrickButtons(canvas, m.gameObject(), drive.touch);
  GameObject& notice = Box(canvas, "ShowAdAfter3Sec", kTop, {0, -150}, {560, 70}, palette::kStrip);
  Label(notice, "Text", "A short break is coming", 26, kCentre, {0, 0}, {540, 60});
  notice.SetActive(false);
  m.ShowAdAfter3Sec = Obj(notice);

  menu::PausePanelSpec spec;
  spec.controller = &m;
  spec.resumeOp = "ResumeButton";
  spec.restartOp = "RestartLevel";
  spec.homeOp = "LoadScene";
  spec.homeArg = engine::Arg(std::string("MainMenu"));
  GameObject& panel = *menu::BuildPausePanel(canvas, spec).screen;
  // Bound only now because the pause action carries the panel as its argument.
  Bind(pause, m, "PauseButton", engine::Arg(&panel));

  // Beside the pause buttons: resuming also closes it.
  GameObject& rate = Box(canvas, "rateUs", kCentre, {280, 10}, {520, 280}, palette::kDialog);
  Label(rate, "Title", "ENJOYING IT?", 40, kTop, {0, -50}, {500, 60}, palette::kAccent);
  Bind(ButtonAt(rate, "RateButton", "RATE", kBottom, {-120, 50}, {200, 60}, palette::kGo), m,
       "rateUS");
  // LATER hides the dialog directly, with no manager operation involved.
  Bind(ButtonAt(rate, "RateLaterButton", "LATER", kBottom, {120, 50}, {200, 60}),
       *rate.GetComponent<engine::RectTransform>(), "SetActive", engine::Arg(false));
  rate.SetActive(false);
  m.rateUs = Obj(rate);

  engine::Slider* bar = nullptr;
  // LoadingOverlay hands its slider back through bar, so the reference on the next line can be
  // taken only after this call.
  m.loadingScreen = Obj(ride::LoadingOverlay(canvas, "loadingScreen", bar));
  m.LoadingBar = engine::Ref<engine::Slider>(bar);
}

}  // namespace

FreeRide BuildFreeRide(engine::Scene& scene, const engine::Vector3& at, float yaw, float farClip) {
  engine::Camera& camera = ride::MainCamera(scene, "Main Camera", farClip);
  auto& chase = camera.gameObject().AddComponent<bike::BikeCamera>();
  chase.distance = 5;
  chase.height = 2.2f;
  camera.gameObject().AddComponent<game::ChaseCameraClearance>().chase = RefTo(chase);
  // Instantiated before the manager and HUD, which take this object as their rider and reset
  // target.
  GameObject& bike =
      engine::Instantiate(PlayerBikeTemplate(kFreeRideBike), scene, at, engine::Euler(0, yaw, 0));
  chase.SetTarget(&bike);
  auto& m = scene.CreateObject("GameManagerSceneDayBike").AddComponent<GameManagerSceneDayBike>();
  m.rateUsLink = Links().rateUs;
  GameObject& canvas = engine::MakeCanvas(scene, "Canvas").gameObject();
  BuildFreeRideHud(canvas, m, bike);
  m.rider = &bike;
  // Both pointers refer to objects held by the scene; the caller does not own them.
  return {&canvas, &m};
}

void BuildBikeFreeModeScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  // Paired by hand with EndBuild at the bottom, so an early return between the two would leave the
  // build open.
  e.BeginBuild();
  ride::DaySky();
  GameObject& root = scene.CreateObject("BikePark");
  // Used when the park file does not load or has no spawnPoint; in the first case the ride is
  // still built, without the park around it.
  engine::Vector3 spawn{0, 0.1f, -60};
  if (auto park = levels::LoadLevelFile(levels::LevelPath("bike_free", "park"))) {
    levels::BuildLevel(root, *park.level, BikeBuildKit());
    if (const levels::Pose* p = park.level->FindPose("spawnPoint")) spawn = p->position;
  }
  BuildFreeRide(scene, spawn, 0, 400);
  sound::WireBikeFreeSounds(scene);
  e.EndBuild();
}

void BuildSceneDayBike(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  e.BeginBuild();
  ride::DaySky();
  // The open world's city and its traffic; its missions are the car's, so
  // their markers stay dark on a bike.
  open_world::CityParts city = open_world::BuildCity(scene);
  city.root->AddComponent<engine::GroundFromColliders>();
  open_world::BuildTraffic(scene, *city.root);
  for (auto& marker : city.markers)
    if (marker) marker->SetActive(false);
  const FreeRide ride =
      BuildFreeRide(scene, city.spawn + engine::Vector3{0, 0.1f, 0}, city.spawnYaw, kCityFarClip);
  // The city's HUD for the ride: its map, and a line of the ride's time and speed.
  // Under the pause button.
  open_world::BuildCityMiniMap(*ride.canvas, city, ride.manager->rider.Get(), 150);
  // The legend names the car's missions, whose markers are dark here.
  if (GameObject* legend = ride.canvas->FindChild("MapLegend")) legend->SetActive(false);
  engine::Text& line =
      Label(*ride.canvas, "RideText", "", 26, kTop, {0, -40}, {520, 40}, palette::kAccent);
  // Set after BuildFreeRide because the label needs the canvas it returns.
  ride.manager->rideText = RefTo(line);
  sound::WireBikeFreeSounds(scene);
  e.EndBuild();
}

}  // namespace content
