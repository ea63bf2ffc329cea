// The "Game" scene's cameras, walking drivers and intro stage.
#include "content/characters/character_catalog.h"
#include "content/stunt/game_scene_parts.h"
#include "content/stunt/orbit_shot.h"
#include "content/stunt/stunt_props.h"
#include "content/stunt/walking_character.h"
#include "engine/animation/timeline_player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/stunt/camera_shake.h"
#include "game/modes/stunt/controlling_animation_from_start.h"
#include "game/modes/stunt/controlling_camera_movement.h"
#include "game/modes/stunt/player_charact_controller.h"
#include "kits/fx/particle_emitter.h"
#include "kits/fx/radial_blur.h"
#include "kits/vehicle/vehicle_camera.h"

namespace content::stunt_scene {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace content::menu;

namespace {
// The intro stage stands well away from every track.
constexpr Vector3 kIntroStage{0, 0, -600};

// The depths given out in this scene rise from -1 for the start camera through 0 for the vehicle
// camera, 1 for walking, 2 for the intro tour and 3 for its closing shot to 4 for the entry shot.
// A new camera has to be fitted into that order.
engine::Camera& AddCamera(GameObject& g, float depth) {
  auto& camera = g.AddComponent<engine::Camera>();
  camera.depth = depth;
  camera.farClipPlane = 500;
  return camera;
}
}  // namespace

// Each object is built complete and then handed to the manager by pointer. The vehicle and start
// cameras stay active, while the entry shot, helicopter and confetti are left inactive until they
// are wanted.
void BuildCameras(engine::Scene& scene, game::IngameManager& gm) {
  GameObject& main = scene.CreateObject("VehicleCamera");
  main.tag = "MainCamera";
  AddCamera(main, 0);
  auto& follow = main.AddComponent<vehicle::VehicleCamera>();
  follow.distance = 6;
  follow.height = 2.6f;
  follow.pitch = 10;
  gm.vehicleCamera = &follow;
  main.AddComponent<game::CameraShake>();
  auto& blur = main.AddComponent<fx::RadialBlur>();
  // Only the blur component is switched off, because its object also carries the vehicle camera
  // and has to stay active.
  blur.SetEnabled(false);
  gm.blurradial = &blur;

  GameObject& start = scene.CreateObject("Camera_For_Start");
  // Works out to (0, 6, -620), that is, 20 units in front of the intro stage and 6 above its
  // origin.
  start.transform.localPosition = kIntroStage + Vector3{0, 6, -20};
  AddCamera(start, -1);
  gm.Camera_For_Start = &start;

  GameObject& entry = scene.CreateObject("cameraAnimation123");
  AddCamera(entry, 4);
  entry.AddComponent<OrbitShot>();
  engine::Canvas& entryUi = engine::MakeCanvas(scene, "CameraAnimationCanvas");
  entryUi.sortingOrder = 5;
  // As a child of the shot, the canvas with its skip button is shown and hidden together with the
  // camera by one SetActive on the entry object.
  entryUi.gameObject().SetParent(&entry, false);
  // Top centre: the preview's skip comes next, at the bottom.
  Bind(ButtonAt(entryUi.gameObject(), "SkipCameraAnimation", "SKIP", kTop, {0, kBelowBanner},
                {200, 64}, palette::kVideo),
       gm, "Skip_ForCameraAnimation123");
  entry.SetActive(false);
  gm.cameraAnimation123 = &entry;

  GameObject& heli = scene.CreateObject("Helicopter");
  BuildPoliceHelicopter(heli);
  heli.SetActive(false);
  gm.Helicopter = &heli;

  GameObject& confetti = scene.CreateObject("ConfettiCoinsEffect");
  fx::MakeConfetti(confetti.AddComponent<fx::ParticleEmitter>());
  confetti.SetActive(false);
  gm.ConfettiCoinsEffect = &confetti;
}

// Walker, follow camera and hint canvas of driver m are appended in the same pass, so index m
// means the same driver in all three of the manager's lists. Skipping an entry in one list would
// shift the later drivers against each other.
void BuildDrivers(engine::Scene& scene, game::IngameManager& gm) {
  for (int m = 0; m < kCharacterCount; ++m) {
    const std::string n = std::to_string(m);
    GameObject& walker = scene.CreateObject("players" + n);
    BuildCharacter(walker, m);
    walker.AddChild("PlayerCh");
    walker.AddComponent<WalkingCharacter>();
    walker.AddComponent<game::PlayerCharactController>();
    walker.SetActive(false);
    gm.players.emplace_back(&walker);

    GameObject& cam = scene.CreateObject("cameraFollows" + n);
    AddCamera(cam, 1);
    // The camera is an object of its own and not a child of the walker, so it knows him only
    // through this target, and hiding the walker does not hide the camera.
    cam.AddComponent<CharacterFollowCamera>().target = &walker;
    cam.SetActive(false);
    gm.cameraFollows.emplace_back(&cam);

    engine::Canvas& canvas = engine::MakeCanvas(scene, "uiCanvases" + n);
    Label(canvas.gameObject(), "WalkHint", "Arrows / W A S D walk  -  E or the button gets in", 24,
          kBottom, {0, 40}, {900, 40}, palette::kText);
    // The canvas hangs under neither the walker nor his camera, so it needs its own switch-off
    // here and its own switch-on later.
    canvas.gameObject().SetActive(false);
    gm.uiCanvases.emplace_back(&canvas.gameObject());
  }
}

namespace {

// The intro's closing shot: hidden until its timeline shows it, then a slow
// push in on the driver's face that is still moving when the intro ends.
void AddClosingShot(GameObject& intro) {
  GameObject& shot = intro.AddChild("ClosingShot");
  GameObject& cam = shot.AddChild("ClosingShotCamera");
  // Depth 3 sets the closing shot above the tour camera of the same intro, which has 2.
  AddCamera(cam, 3);
  // The driver faces -z; the camera looks back at him, a little down.
  const Vector3 wide{0, 2.3f, -7}, close{0, 1.8f, -3};
  cam.transform.localPosition = wide;
  cam.transform.localRotation = engine::Euler(6, 0, 0);
  auto& timeline = shot.AddComponent<engine::TimelinePlayer>();
  // The key at time 0 repeats the pose set above, so the shot starts without a jump. By time 2 the
  // camera has come 4 units nearer, from z -7 to -3, dropped from 2.3 to 1.8 and flattened its
  // pitch from 6 to 4 degrees.
  timeline.tracks.push_back(
      {engine::Ref<GameObject>(cam), {{0, wide, {6, 0, 0}}, {2, close, {4, 0, 0}}}});
  shot.SetActive(false);
  // The controller sits on the intro itself, since the shot is still inactive at this point, and
  // it reaches the shot through the timeline that lives on it.
  intro.AddComponent<game::ControllingAnimationFromStart>().pd =
      engine::Ref<engine::TimelinePlayer>(timeline);
}

}  // namespace

// Per driver: the stage with the driver, a camera that tours it with cut
// flashes and the count-down, the closing shot and the skip button.
void BuildIntro(engine::Scene& scene, game::IngameManager& gm) {
  // The three materials are created once before the loop and shared by the stages of all drivers.
  auto stageLook = engine::Material::Create("IntroStage", engine::Rgb(60, 64, 80));
  auto lampLook = engine::Material::Create("IntroLamp", engine::Rgb(255, 200, 60));
  auto groundLook = engine::Material::Create("IntroGround", engine::Rgb(96, 160, 72));
  for (int m = 0; m < kCharacterCount; ++m) {
    const std::string n = std::to_string(m);
    GameObject& intro = scene.CreateObject("levelStartAnimations" + n);
    // Every driver's stage stands on this same spot, so two intros shown together would overlap.
    // Each one is therefore left inactive at the end of its pass. The position is also set first
    // because the LookAt targets below are computed from it.
    intro.transform.localPosition = kIntroStage;
    GameObject& ground =
        engine::CreatePrimitive(intro, engine::PrimitiveType::Cube, "Ground", groundLook);
    ground.transform.localPosition = {0, -0.6f, 0};
    ground.transform.localScale = {400, 1, 400};
    GameObject& floor =
        engine::CreatePrimitive(intro, engine::PrimitiveType::Cylinder, "Stage", stageLook);
    floor.transform.localScale = {12, 0.3f, 12};
    for (int k = 0; k < 6; ++k) {
      GameObject& lamp =
          engine::CreatePrimitive(intro, engine::PrimitiveType::Sphere, "Lamp", lampLook);
      // Six steps of 60 degrees close the ring of lamps. Lamp 0 lands at (0, 0.5, 5.5) and lamp 1
      // at about (4.76, 0.5, 2.75).
      const float a = glm::radians(60.0f * k);
      lamp.transform.localPosition = {std::sin(a) * 5.5f, 0.5f, std::cos(a) * 5.5f};
      lamp.transform.localScale = {0.5f, 0.5f, 0.5f};
    }
    GameObject& driver = intro.AddChild("Driver");
    driver.transform.localPosition = {0, 0.15f, 0};
    // The half turn makes the driver face -z, the side from which the closing shot looks at him.
    driver.transform.localRotation = engine::Euler(0, 180, 0);
    BuildCharacter(driver, m);

    GameObject& cam = intro.AddChild("IntroCamera");
    AddCamera(cam, 2);
    GameObject& points = intro.AddChild("IntroPath");
    // Round the driver once, closing in, with few cuts.
    std::vector<Vector3> shots;
    for (int k = 0; k < 5; ++k) {
      // Five steps of 72 degrees make a full circle, so no direction comes twice. Point 0 is at
      // 200 degrees with radius 10 and height 3.5, about (-3.42, 3.5, -9.40); point 4 is at 488
      // degrees, the same as 128, with radius 6 and height 2.3, about (4.73, 2.3, -3.69).
      const float a = glm::radians(200.0f + 72.0f * k);
      const float r = 10.0f - 1.0f * k;
      shots.push_back({std::sin(a) * r, 3.5f - 0.3f * k, std::cos(a) * r});
    }
    // The tour begins farther out than its first point, at 14 units against a radius of 10.
    cam.transform.localPosition = {0, 4, -14};
    for (size_t k = 0; k < shots.size(); ++k) {
      GameObject& p = points.AddChild("IntroPoint" + std::to_string(k));
      p.transform.localPosition = shots[k];
      // LookAt is given a world position, so the local point 1.4 above the stage's origin goes
      // through the intro's transform and becomes (0, 1.4, -600). The point's own position must be
      // set before this, or it would be aimed from the wrong place.
      p.transform.LookAt(intro.transform.TransformPoint({0, 1.4f, 0}));
    }
    cam.transform.LookAt(intro.transform.TransformPoint({0, 1.4f, 0}));

    engine::Canvas& canvas = engine::MakeCanvas(scene, "IntroCanvas" + n);
    canvas.sortingOrder = 5;
    // Parenting the canvas to the intro lets the title, the black image and the skip button come
    // and go with it.
    canvas.gameObject().SetParent(&intro, false);
    GameObject& black = Screen(canvas.gameObject(), "BlackImage", {0, 0, 0, 1});
    black.SetActive(false);
    // The count-down belongs to the moment the player can drive, not here.
    Label(canvas.gameObject(), "IntroTitle", "GET READY", 44, kBottom, {0, 150}, {600, 60});
    // Bottom centre: nothing of the next screens sits there.
    engine::Button& skip = ButtonAt(canvas.gameObject(), "HulkSkipButton" + n, "SKIP", kBottom,
                                    {0, 60}, {260, 70}, palette::kVideo);
    Bind(skip, gm, "Skip_VeryBeginningAnimation");
    // One button per driver is listed, in driver order, though all of them call the same skip
    // method on the manager.
    gm.HulkSkipButton.emplace_back(&skip.gameObject());

    AddClosingShot(intro);
    auto& tour = intro.AddComponent<game::ControllingCameraMovement>();
    tour.MainMenuCam = &cam;
    // The path takes the points in child order, which is the order in which the loop above created
    // them, so adding other children to IntroPath would put them on the camera's route.
    for (const auto& p : points.Children()) tour.path.emplace_back(p.get());
    tour.DistanceFrompoint = 0.3f;
    tour.BlackImage = &black;
    intro.SetActive(false);
    gm.levelStartAnimations.emplace_back(&intro);
  }
}

}  // namespace content::stunt_scene
