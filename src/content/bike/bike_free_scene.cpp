#include "content/bike/bike_catalog.h"
#include "content/bike/bike_levels.h"
#include "content/bike/bike_mode_scene.h"
#include "content/car_free/ride_hud.h"
#include "content/levels/level_builder.h"
#include "content/main_menu/menu_widgets.h"
#include "content/settings/links.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/open_world/bike_collider_controller.h"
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
constexpr Vector2 kWide{300, 64};
constexpr int kFreeRideBike = 1;

engine::Ref<GameObject> Obj(GameObject& g) {
  return engine::Ref<GameObject>(g);
}

void BuildFreeRideHud(GameObject& canvas, GameManagerSceneDayBike& m, GameObject& bike) {
  ride::AddDrivingButtons(canvas, false);
  engine::Button& pause = ButtonAt(canvas, "PauseButton", "PAUSE", kTopLeft, {95, -102}, kCorner);
  engine::Button& reset = ButtonAt(canvas, "ResetButton", "RESET", kTopRight, {-95, -102}, kCorner);
  Bind(reset, *bike.GetComponent<game::BikeColliderController>(), "Respawn");
  GameObject& notice = Box(canvas, "ShowAdAfter3Sec", kTop, {0, -150}, {560, 70}, palette::kStrip);
  Label(notice, "Text", "A short break is coming", 26, kCentre, {0, 0}, {540, 60});
  notice.SetActive(false);
  m.ShowAdAfter3Sec = Obj(notice);

  GameObject& panel = Screen(canvas, "PausePanel");
  Label(panel, "Title", "PAUSED", 56, kTop, {0, -130}, {600, 80});
  Bind(ButtonAt(panel, "ResumeButton", "RESUME", kCentre, {-300, 90}, kWide, palette::kGo), m,
       "ResumeButton", engine::Arg(&panel));
  Bind(ButtonAt(panel, "RestartButton", "RESTART", kCentre, {-300, 10}, kWide), m, "RestartLevel");
  Bind(ButtonAt(panel, "HomeButton", "HOME", kCentre, {-300, -70}, kWide), m, "LoadScene",
       engine::Arg(std::string("MainMenu")));
  panel.SetActive(false);
  Bind(pause, m, "PauseButton", engine::Arg(&panel));

  // Beside the pause buttons: resuming also closes it.
  GameObject& rate = Box(canvas, "rateUs", kCentre, {280, 10}, {520, 280}, palette::kDialog);
  Label(rate, "Title", "ENJOYING IT?", 40, kTop, {0, -50}, {500, 60}, palette::kAccent);
  Bind(ButtonAt(rate, "RateButton", "RATE", kBottom, {-120, 50}, {200, 60}, palette::kGo), m,
       "rateUS");
  Bind(ButtonAt(rate, "RateLaterButton", "LATER", kBottom, {120, 50}, {200, 60}),
       *rate.GetComponent<engine::RectTransform>(), "SetActive", engine::Arg(false));
  rate.SetActive(false);
  m.rateUs = Obj(rate);

  engine::Slider* bar = nullptr;
  m.loadingScreen = Obj(ride::LoadingOverlay(canvas, "loadingScreen", bar));
  m.LoadingBar = engine::Ref<engine::Slider>(bar);
}

}  // namespace

void BuildFreeRide(engine::Scene& scene, const engine::Vector3& at, float yaw, float farClip) {
  engine::Camera& camera = ride::MainCamera(scene, "Main Camera", farClip);
  auto& chase = camera.gameObject().AddComponent<bike::BikeCamera>();
  chase.distance = 5;
  chase.height = 2.2f;
  GameObject& bike =
      engine::Instantiate(PlayerBikeTemplate(kFreeRideBike), scene, at, engine::Euler(0, yaw, 0));
  chase.SetTarget(&bike);
  auto& m = scene.CreateObject("GameManagerSceneDayBike").AddComponent<GameManagerSceneDayBike>();
  m.rateUsLink = Links().rateUs;
  GameObject& canvas = engine::MakeCanvas(scene, "Canvas").gameObject();
  BuildFreeRideHud(canvas, m, bike);
}

void BuildBikeFreeModeScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  e.BeginBuild();
  ride::DaySky();
  GameObject& root = scene.CreateObject("BikePark");
  engine::Vector3 spawn{0, 0.1f, -60};
  if (auto park = levels::LoadLevelFile(levels::LevelPath("bike_free", "park"))) {
    levels::BuildLevel(root, *park.level, BikeBuildKit());
    if (const levels::Pose* p = park.level->FindPose("spawnPoint")) spawn = p->position;
  }
  BuildFreeRide(scene, spawn, 0, 400);
  e.EndBuild();
}

// Until the open world's city joins this scene: a small town of streets and
// blocks to ride around, built from the level looks.
void BuildTownBlocks(GameObject& root) {
  constexpr int kBlocks = 5;
  constexpr float kPitch = 60, kStreet = 14;
  const float half = kBlocks * kPitch / 2;
  auto box = [&](const std::string& name, const engine::Vector3& at, const engine::Vector3& size,
                 const char* look, bool solid) {
    GameObject& g =
        engine::CreatePrimitive(root, engine::PrimitiveType::Cube, name, levels::LevelLook(look));
    g.transform.localPosition = at;
    g.transform.localScale = size;
    if (solid) g.AddComponent<engine::BoxCollider>();
  };
  box("Ground", {0, -0.5f, 0}, {2 * half + 200, 1, 2 * half + 200}, "grass", true);
  for (int i = 0; i <= kBlocks; ++i) {
    const float line = -half + i * kPitch;
    box(fmt::format("StreetX{}", i), {0, 0.02f, line}, {2 * half + kStreet, 0.04f, kStreet}, "road",
        false);
    box(fmt::format("StreetZ{}", i), {line, 0.02f, 0}, {kStreet, 0.04f, 2 * half + kStreet}, "road",
        false);
  }
  for (int i = 0; i < kBlocks; ++i)
    for (int j = 0; j < kBlocks; ++j) {
      const float x = -half + (i + 0.5f) * kPitch, z = -half + (j + 0.5f) * kPitch;
      // Heights from the block's place, so the town looks the same every ride.
      const float h = 10 + static_cast<float>((i * 7 + j * 13) % 9) * 3.5f;
      const float side = kPitch - kStreet - 8;
      box(fmt::format("Block{}_{}", i, j), {x, h / 2, z}, {side, h, side},
          (i + j) % 3 == 0 ? "glass" : "concrete", true);
    }
}

void BuildSceneDayBike(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  e.BeginBuild();
  ride::DaySky();
  GameObject& town = scene.CreateObject("Town");
  BuildTownBlocks(town);
  // On the south end of a street that runs north through the town.
  BuildFreeRide(scene, {-30, 0.1f, -150}, 0, 400);
  e.EndBuild();
}

}  // namespace content
