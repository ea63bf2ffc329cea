/*
 * Builds a complete drivable track in code, from the materials up to the on-screen panel.
 * BuildDemoScene makes the materials once and hands them to the builders for the ground, road,
 * stunts and car. The car has to exist before the camera and the panel, because one follows it and
 * the other keeps a pointer to its CarController. kRoad is the common measure: the straights are
 * laid out from it and the panel's DemoHud receives the same value. World objects get their
 * transforms through Place, UI elements through PlaceRect.
 */
#include "content/demo/demo_scene.h"

#include "content/demo/demo_car_model.h"
#include "content/demo/demo_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Rgb;
using engine::Scene;
using engine::Shader;
using engine::Texture;
using engine::Vector3;

namespace {

// The materials are shared, so a change to one shows on everything built with it. BuildPanel
// depends on that when it gives DemoHud the very body material the car is painted with.
struct DemoLook {
  std::shared_ptr<Material> grass, asphalt, kerb, ramp, loop, ring, prop;
  CarLook car;
};

DemoLook MakeLook() {
  DemoLook l;
  l.grass = Material::Create("Grass", Rgb(96, 160, 72));
  l.grass->SetMainTexture(Texture::Noise("GrassNoise", 64, {0.9f, 0.9f, 0.9f, 1}, 0.08f, 7));
  // 60 repeats over the 600 m ground make one noise tile 10 m wide.
  l.grass->SetMainTextureScale({60, 60});
  l.asphalt = Material::Create("Asphalt", Rgb(70, 72, 78));
  l.asphalt->SetMainTexture(Texture::Noise("AsphaltNoise", 64, {1, 1, 1, 1}, 0.06f, 11));
  // Uneven on purpose: a straight is 12 m wide and 130 m long, so 4 by 40 repeats keep a tile
  // close to square, 3 m by 3.25 m.
  l.asphalt->SetMainTextureScale({4, 40});
  l.kerb = Material::Create("Kerb", engine::kWhite);
  l.kerb->SetMainTexture(Texture::Checker("KerbStripes", 16, 2, Rgb(220, 40, 40), engine::kWhite));
  l.kerb->SetMainTextureScale({1, 30});
  l.ramp = Material::Create("Ramp", Rgb(240, 170, 40));
  l.car = MakeCarLook(Rgb(220, 30, 30));
  l.loop = Material::Create("Loop", Rgb(60, 130, 230));
  // Unlit, so the rings keep their full yellow whichever way they face the sun.
  l.ring = Material::Create("Ring", Rgb(255, 210, 40), Shader::Find("Unlit/Color"));
  l.prop = Material::Create("Prop", Rgb(180, 180, 190));
  return l;
}

// Sets all three parts of the transform relative to the parent and returns the same object, so a
// call can be wrapped in Solid or followed by AddComponent. The Track and Stunts parents are never
// moved, which is why the numbers passed in can be read as world metres.
GameObject& Place(GameObject& g, const Vector3& position, const Vector3& scale,
                  const Vector3& euler = {0, 0, 0}) {
  g.transform.localPosition = position;
  g.transform.localScale = scale;
  g.transform.localRotation = engine::Euler(euler);
  return g;
}

// A box the car can hit and drive on.
GameObject& Solid(GameObject& g) {
  g.AddComponent<engine::BoxCollider>();
  return g;
}

// The road loop's centre line, 90 x 130 m, the start line on its east side.
constexpr RoadLoop kRoad{-90, 0, -15, 115};
constexpr float kRoadWidth = 12;
constexpr float kGroundSize = 600;

// The ground ends in walls, so no car drives off the world.
void BuildGround(Scene& scene, const DemoLook& look) {
  // The cube is 1 m thick and centred at -0.5, which puts its top at y = 0. All other heights in
  // the scene count from there.
  Solid(Place(engine::CreatePrimitive(scene, PrimitiveType::Cube, "Ground", look.grass),
              {0, -0.5f, 0}, {kGroundSize, 1, kGroundSize}));
  const float edge = kGroundSize / 2;
  // Each wall is centred on the ground's edge at 300 m, 1 m thick and 4 m high. The centre height
  // of 2 stands it on y = 0.
  const struct {
    Vector3 center, size;
  } walls[] = {{{edge, 2, 0}, {1, 4, kGroundSize}},
               {{-edge, 2, 0}, {1, 4, kGroundSize}},
               {{0, 2, edge}, {kGroundSize, 4, 1}},
               {{0, 2, -edge}, {kGroundSize, 4, 1}}};
  int i = 0;
  for (const auto& w : walls)
    Solid(Place(engine::CreatePrimitive(scene, PrimitiveType::Cube, "Wall" + std::to_string(i++),
                                        look.prop),
                w.center, w.size));
}

// A rectangular road loop with kerbs along kRoad.
void BuildTrack(Scene& scene, const DemoLook& look) {
  GameObject& track = scene.CreateObject("Track");
  struct Straight {
    Vector3 center;
    float length;
    float yaw;
  };
  const float midX = (kRoad.west + kRoad.east) / 2, midZ = (kRoad.south + kRoad.north) / 2;
  const float alongZ = kRoad.north - kRoad.south;
  // The east-west straights are longer by one road width to fill the corners. They run from x =
  // -96 to 6, while the north-south ones end on the centre lines at z = -15 and 115. Without the
  // extra 12 m each outer corner would lack a 6 m square.
  const float alongX = kRoad.east - kRoad.west + kRoadWidth;
  const Straight straights[] = {
      {{kRoad.east, 0, midZ}, alongZ, 0},
      {{kRoad.west, 0, midZ}, alongZ, 0},
      {{midX, 0, kRoad.north}, alongX, 90},
      {{midX, 0, kRoad.south}, alongX, 90},
  };
  int i = 0;
  // Each straight is shaped along z and then turned by its yaw, so length is the z scale for both
  // directions. The road slab is 0.04 m high around y = 0.01: its top lies 0.03 m above the grass,
  // enough to keep the two surfaces from flickering.
  for (const Straight& s : straights) {
    const std::string n = std::to_string(i++);
    // The road is paint on the ground: it needs no collider of its own.
    Place(engine::CreatePrimitive(track, PrimitiveType::Cube, "Road" + n, look.asphalt),
          s.center + Vector3{0, 0.01f, 0}, {kRoadWidth, 0.04f, s.length}, {0, s.yaw, 0});
    // The road's edge is 6 m from its centre line and a kerb is 0.8 m wide, so a centre at 6.4 m
    // makes it cover 6.0 to 6.8 m, flush with the asphalt.
    for (float side : {-6.4f, 6.4f}) {
      // The offset has to turn with the straight: at yaw 90 a sideways step of 6.4 m runs along z
      // instead of x.
      const Vector3 offset = engine::Euler(0, s.yaw, 0) * Vector3{side, 0.06f, 0};
      Solid(Place(engine::CreatePrimitive(track, PrimitiveType::Cube, "Kerb" + n, look.kerb),
                  s.center + offset, {0.8f, 0.12f, s.length}, {0, s.yaw, 0}));
    }
  }
}

void BuildStunts(Scene& scene, const DemoLook& look) {
  GameObject& stunts = scene.CreateObject("Stunts");
  // Stands on the east straight, whose centre line is x = 0. A centre height of half the y scale
  // rests the wedge on the ground. The mesh collider follows the slope, where a box would present
  // a wall.
  Place(engine::CreatePrimitive(stunts, PrimitiveType::Wedge, "Ramp1", look.ramp), {0, 1, 70},
        {8, 2, 10})
      .AddComponent<engine::MeshCollider>();
  // On the west straight, turned by 180 degrees to face cars that come round the loop in the other
  // direction along z.
  Place(engine::CreatePrimitive(stunts, PrimitiveType::Wedge, "Ramp2", look.ramp), {-90, 1.5f, 80},
        {8, 3, 12}, {0, 180, 0})
      .AddComponent<engine::MeshCollider>();
  // The loop stands across the far straight, its road on the inside.
  GameObject& loop = Place(engine::CreatePrimitive(stunts, PrimitiveType::Tube, "Loop", look.loop),
                           {-45, 12.5f, 115}, {1, 1, 1}, {90, 0, 0});
  // Replaces the stock tube with one of outer radius 12.5 m, equal to the centre height, so the
  // loop just touches the ground. It is set before the collider is added, so that the object
  // already has its final shape by then.
  loop.GetComponent<engine::MeshRenderer>()->mesh = engine::Mesh::Tube(12.5f, 12.0f, 10.0f);
  loop.AddComponent<engine::MeshCollider>();
  // The rings hang in line with Ramp1 at x = 0, at z = 95, 105 and 115, in the path of a car that
  // jumps off it.
  for (int r = 0; r < 3; ++r)
    Place(engine::CreatePrimitive(stunts, PrimitiveType::Torus, "Ring" + std::to_string(r),
                                  look.ring),
          {0, 5.5f, 95.0f + r * 10}, {9, 9, 9}, {90, 0, 0});
  // Eight pairs, 14 m apart from z = -10 to 88. Posts at x = 10 and balls at x = -100 both stand
  // 10 m out from a centre line, clear of the kerbs that end at 6.8 m.
  for (int p = 0; p < 8; ++p) {
    const float z = -10.0f + p * 14.0f;
    // Posts and balls the car can knock about.
    GameObject& post = Place(engine::CreatePrimitive(stunts, PrimitiveType::Cylinder,
                                                     "Cone" + std::to_string(p), look.prop),
                             {10, 0.75f, z}, {0.8f, 1.5f, 0.8f});
    post.AddComponent<engine::BoxCollider>();
    post.AddComponent<engine::Rigidbody>().SetMass(30);
    GameObject& ball = Place(engine::CreatePrimitive(stunts, PrimitiveType::Sphere,
                                                     "Ball" + std::to_string(p), look.ramp),
                             {-100, 0.9f, z}, {1.8f, 1.8f, 1.8f});
    // The colliders differ by shape: a ball needs the sphere to roll, while a post makes do with a
    // box.
    ball.AddComponent<engine::SphereCollider>();
    ball.AddComponent<engine::Rigidbody>().SetMass(60);
  }
}

GameObject& BuildCar(Scene& scene, const DemoLook& look) {
  GameObject& car = BuildDrivableCar(scene, kDemoCar, look.car);
  // The tag goes on the root object, the one BuildDrivableCar returns.
  car.tag = "Player";
  auto& engineSound = car.AddComponent<engine::AudioSource>();
  engineSound.clip = "engine";
  engineSound.loop = true;
  engineSound.volume = 0.25f;
  return car;
}

}  // namespace

// Also used by the benchmark scene, so it may assume nothing of the scene but a car to follow. The
// car must outlive the camera's use of it, as the camera is given its address.
void AddFollowCameraAndSun(Scene& scene, GameObject& car) {
  GameObject& cam = scene.CreateObject(kDemoCamera);
  cam.tag = "MainCamera";
  auto& camera = cam.AddComponent<engine::Camera>();
  // Lies beyond the fog's end at 480 m, so things are fully fogged before they are clipped and do
  // not pop out of view.
  camera.farClipPlane = 500;
  auto& follow = cam.AddComponent<vehicle::VehicleCamera>();
  follow.distance = 7.5f;
  follow.height = 3.0f;
  follow.pitch = 10;
  follow.SetTarget(&car);
  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform.localRotation = engine::Euler(50, -30, 0);
  auto& light = sun.AddComponent<engine::Light>();
  light.color = {1, 0.96f, 0.88f, 1};
  light.intensity = 0.85f;
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  // The settings are global. Resetting them to their defaults first keeps the sky or fog of an
  // earlier scene from leaking into this one.
  rs = engine::RenderSettings{};
  rs.ambientLight = {0.42f, 0.45f, 0.5f, 1};
  rs.fog = true;
  rs.fogMode = engine::FogMode::Linear;
  rs.fogStartDistance = 150;
  rs.fogEndDistance = 480;
  // Read after the reset, so it is the default horizon colour. Far objects then fade into the sky;
  // at 315 m, midway between start and end, the fog is at half strength.
  rs.fogColor = rs.skyHorizonColor;
}

namespace {

// Pins an element to one point of its parent. The object must already have a RectTransform,
// because the pointer is used unchecked.
engine::RectTransform& PlaceRect(GameObject& g, const engine::Vector2& anchor,
                                 const engine::Vector2& position, const engine::Vector2& size) {
  auto& rt = *g.GetComponent<engine::RectTransform>();
  // With both anchors equal the element does not stretch with its parent, so sizeDelta is its
  // whole size. The pivot matches too: for {0, 1} the position is measured from the parent's top
  // left corner to the element's own, with negative y going down.
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = anchor;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

void BuildPanel(Scene& scene, const DemoLook& look, GameObject& car) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "DemoCanvas");
  GameObject& panel =
      engine::MakePanel(canvas.gameObject(), "DemoPanel", {0.05f, 0.07f, 0.12f, 0.72f})
          .gameObject();
  PlaceRect(panel, {0, 1}, {20, -20}, {430, 190});
  auto& hud = panel.AddComponent<DemoHud>();
  // The same material object as on the car's body, not a copy.
  hud.carPaint = look.car.body;
  hud.car = car.GetComponent<vehicle::CarController>();
  hud.road = kRoad;
  // The first entry equals the red that MakeLook gives the car.
  hud.paints = {Rgb(220, 30, 30),  Rgb(30, 110, 230),  Rgb(40, 180, 70),
                Rgb(245, 200, 30), Rgb(235, 235, 240), Rgb(30, 30, 35)};
  auto& click = panel.AddComponent<engine::AudioSource>();
  // This source must stay silent when the scene starts.
  click.playOnAwake = false;

  engine::Text& title = engine::MakeText(panel, "TitleText", "TURBO RAMP  test track", 24);
  title.color = engine::kWhite;
  PlaceRect(title.gameObject(), {0, 1}, {16, -10}, {350, 34});
  title.alignment = engine::TextAnchor::MiddleLeft;
  engine::Text& speed = engine::MakeText(panel, "SpeedText", "0 km/h", 22);
  speed.color = Rgb(255, 210, 60);
  speed.alignment = engine::TextAnchor::MiddleLeft;
  PlaceRect(speed.gameObject(), {0, 1}, {16, -46}, {350, 30});
  hud.speedText = &speed;

  // The handlers are named by strings, so the names must stay in step with DemoHud's methods; the
  // compiler will not notice a rename. The two buttons span 16 to 186 and 196 to 366, leaving a 10
  // unit gap.
  engine::Button& paint =
      engine::MakeButton(panel, "PaintButton", "New paint", {&hud, "NextPaint", {}});
  paint.gameObject().GetComponent<engine::Image>()->color = Rgb(255, 140, 26);
  PlaceRect(paint.gameObject(), {0, 1}, {16, -84}, {170, 48});
  // Relies on MakeButton naming its label child "Text".
  hud.paintText = paint.gameObject().FindChild("Text")->GetComponent<engine::Text>();
  engine::Button& reset =
      engine::MakeButton(panel, "ResetButton", "Restart", {&hud, "BackToStart", {}});
  reset.gameObject().GetComponent<engine::Image>()->color = Rgb(90, 170, 255);
  PlaceRect(reset.gameObject(), {0, 1}, {196, -84}, {170, 48});

  engine::Text& help = engine::MakeText(
      panel, "HelpText", "Arrows/WASD drive, Space brake, N nitro, R reset, P pause", 14);
  help.color = Rgb(210, 220, 235);
  help.alignment = engine::TextAnchor::MiddleLeft;
  PlaceRect(help.gameObject(), {0, 1}, {16, -144}, {410, 34});

  // A child of the canvas rather than the panel, so that the anchor {0.5, 0.5} means the middle of
  // the screen.
  engine::Text& paused =
      engine::MakeText(canvas.gameObject(), "PausedText", "PAUSED  -  P to go on", 40);
  paused.color = engine::kWhite;
  PlaceRect(paused.gameObject(), {0.5f, 0.5f}, {0, 0}, {700, 60});
  // Hidden at first; the HUD keeps the pointer, since a hidden object is awkward to look up later.
  paused.gameObject().SetActive(false);
  hud.pausedSign = &paused.gameObject();
}

void BuildMusic(Scene& scene) {
  auto& music = scene.CreateObject("Music").AddComponent<engine::AudioSource>();
  music.clip = "music";
  music.loop = true;
  music.volume = 0.3f;
}

}  // namespace

void BuildDemoScene(Scene& scene) {
  const DemoLook look = MakeLook();
  BuildGround(scene, look);
  BuildTrack(scene, look);
  BuildStunts(scene, look);
  GameObject& car = BuildCar(scene, look);
  AddFollowCameraAndSun(scene, car);
  BuildPanel(scene, look, car);
  BuildMusic(scene);
}

}  // namespace content
