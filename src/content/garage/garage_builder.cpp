/*
 * Builds the menu's garage from primitive shapes and hands back references to the pieces the menu
 * drives. One set of materials is made first and shared by the room, the car's spot and the
 * workshop props; the lights, camera poses, orbit camera and drivers follow, and a stand with
 * every car is added on request. Positions are in metres from the middle of the floor, whose top
 * is at height 0. Two further helpers lay invisible drag areas over the UI and connect their
 * pointer events to the orbit camera or to the drivers' turntable.
 */
#include "content/garage/garage_builder.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/cars/car_catalog.h"
#include "content/characters/character_catalog.h"
#include "content/customization/garage_looks.h"
#include "content/parts/primitive_part.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Rgb;
using engine::Shader;
using engine::Texture;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<Material>;

namespace {

// The room: 22 m square, 7 m high, the car's spot in the middle.
constexpr float kHalfRoom = 11;
constexpr float kRoomHeight = 7;
// Wall thickness. The walls are pushed outwards by half of it, so changing it doesn't shrink the
// room.
constexpr float kWall = 0.3f;
// Top of the turntable. The spawn point and the PlayerCars stand use the same height, so the cars
// stay on the disc if it changes.
constexpr float kSpotHeight = 0.12f;
// Height of the point the camera circles, so the view centres on the car's body and not on the
// floor.
constexpr float kOrbitHeight = 0.8f;

// One material serves several parts: recolouring steel changes the door frame, bench legs,
// drawers, lift posts and every other tool.
struct GarageLook {
  MaterialPtr wall, stripe, ceiling, lamp, steel, turntable, spotRing, bench, toolbox, rubber,
      drumBlue, drumRed, poster1, poster2, cone, door, glass;
};

// Materials with a texture have white as their colour, because the colour tints the texture and
// anything darker would dull it.
GarageLook MakeLook() {
  GarageLook l;
  l.wall = Material::Create("GarageWall", engine::kWhite);
  l.wall->SetMainTexture(Texture::Noise("GarageWallPlaster", 64, Rgb(196, 196, 200), 0.05f, 41));
  l.wall->SetMainTextureScale({6, 2});
  l.stripe = Material::Create("GarageStripe", engine::kWhite);
  l.stripe->SetMainTexture(
      Texture::Stripes("GarageHazard", 64, 8, 8, Rgb(250, 200, 0), Rgb(25, 25, 25), 0.5f));
  l.stripe->SetMainTextureScale({10, 1});
  l.ceiling = Material::Create("GarageCeiling", Rgb(70, 72, 78));
  // Unlit, so the lamps look bright whatever the lighting. They give no light themselves; that
  // comes from the ambient colour and the directional light.
  l.lamp = Material::Create("GarageLamp", Rgb(255, 252, 235), Shader::Find("Unlit/Color"));
  l.steel = Material::Create("GarageSteel", Rgb(120, 124, 132),
                             Shader::Find("Reflective/Bumped Specular"));
  l.steel->SetFloat("_Reflectivity", 0.35f);
  l.turntable = Material::Create("GarageTurntable", Rgb(38, 40, 46),
                                 Shader::Find("Reflective/Bumped Specular"));
  l.turntable->SetFloat("_Reflectivity", 0.3f);
  l.spotRing = Material::Create("GarageSpotRing", Rgb(0, 170, 255), Shader::Find("Unlit/Color"));
  l.bench = Material::Create("GarageBench", Rgb(120, 82, 50));
  l.toolbox = Material::Create("GarageToolbox", Rgb(200, 30, 30));
  l.rubber = Material::Create("GarageRubber", Rgb(26, 26, 28));
  l.drumBlue = Material::Create("GarageDrumBlue", Rgb(30, 80, 170));
  l.drumRed = Material::Create("GarageDrumRed", Rgb(190, 40, 30));
  l.poster1 = Material::Create("GaragePoster1", engine::kWhite, Shader::Find("Unlit/Texture"));
  l.poster1->SetMainTexture(
      Texture::Gradient("GaragePosterSunset", 64, Rgb(255, 170, 40), Rgb(150, 20, 90)));
  l.poster2 = Material::Create("GaragePoster2", engine::kWhite, Shader::Find("Unlit/Texture"));
  l.poster2->SetMainTexture(
      Texture::Checker("GaragePosterFlag", 64, 8, Rgb(20, 20, 20), Rgb(240, 240, 240)));
  l.cone = Material::Create("GarageCone", Rgb(250, 100, 20));
  l.door = Material::Create("GarageRollerDoor", engine::kWhite);
  l.door->SetMainTexture(
      Texture::Stripes("GarageDoorSlats", 8, 64, 16, Rgb(150, 156, 166), Rgb(110, 114, 122), 0.2f));
  // The fourth number is the opacity, 0.45, which shows only with a shader that blends, hence
  // Transparent/Diffuse.
  l.glass = Material::Create("GarageGlass", {0.55f, 0.7f, 0.85f, 0.45f},
                             Shader::Find("Transparent/Diffuse"));
  return l;
}

// Each part is given by its centre and its full size. A wall's centre lies at 11 + 0.15 = 11.15 m,
// which puts its inner face exactly at 11 m.
void BuildRoom(GameObject& garage, const GarageLook& l) {
  const float h = kRoomHeight, r = kHalfRoom;
  PrimitivePart(garage, PrimitiveType::Cube, "WallBack", l.wall, {0, h * 0.5f, -r - kWall * 0.5f},
                {r * 2, h, kWall});
  PrimitivePart(garage, PrimitiveType::Cube, "WallFront", l.wall, {0, h * 0.5f, r + kWall * 0.5f},
                {r * 2, h, kWall});
  PrimitivePart(garage, PrimitiveType::Cube, "WallLeft", l.wall, {-r - kWall * 0.5f, h * 0.5f, 0},
                {kWall, h, r * 2});
  PrimitivePart(garage, PrimitiveType::Cube, "WallRight", l.wall, {r + kWall * 0.5f, h * 0.5f, 0},
                {kWall, h, r * 2});
  // The centre is half the thickness above the walls, so the underside is at 7 m. The extra metre
  // of width reaches 11.5 m each way and covers the wall tops, which end at 11.3 m.
  PrimitivePart(garage, PrimitiveType::Cube, "Ceiling", l.ceiling, {0, h + 0.15f, 0},
                {r * 2 + 1, 0.3f, r * 2 + 1});
  // A hazard band round the foot of every wall.
  const float band = 0.45f, in = 0.02f;
  // The band is 0.02 m thick and centred 0.02 m inside the wall, so it spans 10.97 to 10.99 m. The
  // centimetre left behind it keeps the two surfaces from flickering through each other.
  PrimitivePart(garage, PrimitiveType::Cube, "HazardBack", l.stripe, {0, band * 0.5f, -r + in},
                {r * 2, band, 0.02f});
  PrimitivePart(garage, PrimitiveType::Cube, "HazardFront", l.stripe, {0, band * 0.5f, r - in},
                {r * 2, band, 0.02f});
  PrimitivePart(garage, PrimitiveType::Cube, "HazardLeft", l.stripe, {-r + in, band * 0.5f, 0},
                {0.02f, band, r * 2});
  PrimitivePart(garage, PrimitiveType::Cube, "HazardRight", l.stripe, {r - in, band * 0.5f, 0},
                {0.02f, band, r * 2});
  // The roller door on the back wall and a window strip on the front one.
  PrimitivePart(garage, PrimitiveType::Cube, "RollerDoor", l.door, {0, 2.3f, -r + 0.05f},
                {6.5f, 4.6f, 0.08f});
  // Reaches from 4.575 to 4.825 m and so overlaps the door's top edge at 4.6 m, leaving no slit
  // between them.
  PrimitivePart(garage, PrimitiveType::Cube, "DoorFrame", l.steel, {0, 4.7f, -r + 0.08f},
                {7.0f, 0.25f, 0.14f});
  PrimitivePart(garage, PrimitiveType::Cube, "WindowStrip", l.glass, {0, 4.6f, r - 0.05f},
                {12, 1.2f, 0.06f});
  // Ceiling lamps in two rows.
  for (int i = 0; i < 6; ++i) {
    // The remainder picks the side and the whole-number division the place along the room: lamp 3
    // gets x = 3.5 and z = -6 + 6 * 1 = 0. The division must stay in integers, or the pairs would
    // no longer line up.
    const float x = (i % 2 ? 1 : -1) * 3.5f, z = -6.0f + 6.0f * static_cast<float>(i / 2);
    PrimitivePart(garage, PrimitiveType::Cube, "CeilingLamp" + std::to_string(i), l.lamp,
                  {x, h - 0.06f, z}, {0.5f, 0.1f, 3.2f});
  }
}

void BuildSpot(GameObject& garage, const GarageLook& l) {
  // Centred at half its height, the disc stands on the floor with its top at kSpotHeight. It is 7
  // m across, so its edge is at 3.5 m.
  PrimitivePart(garage, PrimitiveType::Cylinder, "Turntable", l.turntable,
                {0, kSpotHeight * 0.5f, 0}, {7, kSpotHeight, 7});
  GameObject& ring = PrimitivePart(garage, PrimitiveType::Torus, "SpotRing", l.spotRing,
                                   {0, kSpotHeight + 0.01f, 0}, {1, 0.3f, 1});
  // Replaces the stock torus with one sized for the disc: 3.45 + 0.06 = 3.51 m, just past its
  // edge. The object's scale of 1 across keeps that radius, while 0.3 in height flattens the tube.
  ring.GetComponent<engine::MeshRenderer>()->mesh = engine::Mesh::Torus(3.45f, 0.06f);
}

// Props are placed relative to the walls through r, so they follow if the room's size changes;
// their places along the walls are fixed numbers. All hang under one child and can be hidden
// together.
void BuildWorkshop(GameObject& garage, const GarageLook& l) {
  const float r = kHalfRoom;
  GameObject& props = garage.AddChild("Workshop");
  // Workbench, tool chest and pegboard along the left wall.
  PrimitivePart(props, PrimitiveType::Cube, "Workbench", l.bench, {-r + 0.6f, 0.9f, -3},
                {1.0f, 0.1f, 4});
  // The comparison turns into 0 or 1 in the name: z = -4.8 gives BenchLeg0 and z = -1.2 gives
  // BenchLeg1.
  for (float z : {-4.8f, -1.2f})
    PrimitivePart(props, PrimitiveType::Cube, "BenchLeg" + std::to_string(z > -2), l.steel,
                  {-r + 0.6f, 0.45f, z}, {0.8f, 0.9f, 0.1f});
  PrimitivePart(props, PrimitiveType::Cube, "ToolChest", l.toolbox, {-r + 0.55f, 0.6f, 1.2f},
                {0.8f, 1.2f, 1.4f});
  // The chest's front is at -r + 0.55 + 0.4 = -r + 0.95, so strips centred at -r + 0.96 sit right
  // on it. The highest, at 0.25 + 0.28 * 3 = 1.09 m, still fits the 1.2 m chest.
  for (int d = 0; d < 4; ++d)
    PrimitivePart(props, PrimitiveType::Cube, "Drawer" + std::to_string(d), l.steel,
                  {-r + 0.96f, 0.25f + 0.28f * d, 1.2f}, {0.02f, 0.05f, 1.1f});
  PrimitivePart(props, PrimitiveType::Cube, "Pegboard", l.bench, {-r + 0.05f, 2.2f, -3},
                {0.05f, 1.4f, 4});
  // Heights repeat every three tools (2.0, 2.25, 2.5 m) and materials every two. The last tool is
  // at z = -4.5 + 0.6 * 5 = -1.5, inside the pegboard's end at -1; more tools need a longer board.
  for (int t = 0; t < 6; ++t)
    PrimitivePart(props, PrimitiveType::Cube, "Tool" + std::to_string(t),
                  t % 2 ? l.toolbox : l.steel,
                  {-r + 0.1f, 2.0f + 0.25f * (t % 3), -4.5f + 0.6f * t}, {0.05f, 0.5f, 0.08f});
  // Tyre stacks and oil drums in the back corners.
  const auto tyre = engine::Mesh::Torus(0.42f, 0.16f);
  // The step of 0.32 m is twice the tube radius of 0.16, so the lowest tyre touches the floor and
  // each other one rests on the one below. A tyre is 1.16 m across, which leaves 0.14 m between
  // stacks set 1.3 m apart. All eight share one mesh.
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 4; ++k)
      PrimitivePart(props, PrimitiveType::Torus,
                    "TyreStack" + std::to_string(s) + std::to_string(k), l.rubber,
                    {r - 1.2f - 1.3f * s, 0.16f + 0.32f * k, -r + 1.2f}, {1, 1, 1})
          .GetComponent<engine::MeshRenderer>()
          ->mesh = tyre;
  // Drums 0.8 m wide at steps of 0.9 m leave a gap of 0.1 m; the middle one is red.
  for (int d = 0; d < 3; ++d)
    PrimitivePart(props, PrimitiveType::Cylinder, "OilDrum" + std::to_string(d),
                  d == 1 ? l.drumRed : l.drumBlue, {-r + 1.0f + 0.9f * d, 0.45f, -r + 0.9f},
                  {0.8f, 0.9f, 0.8f});
  // A two-post lift on the right wall.
  for (float z : {-5.0f, -1.0f})
    PrimitivePart(props, PrimitiveType::Cube, "LiftPost" + std::to_string(z > -2), l.steel,
                  {r - 0.6f, 1.8f, z}, {0.35f, 3.6f, 0.35f});
  // Centred between the posts at z = -5 and z = -1, and long enough at 4.3 m to reach into both.
  PrimitivePart(props, PrimitiveType::Cube, "LiftBeam", l.toolbox, {r - 0.6f, 3.55f, -3},
                {0.3f, 0.15f, 4.3f});
  // Posters and cones.
  PrimitivePart(props, PrimitiveType::Cube, "PosterSunset", l.poster1, {r - 0.03f, 3.2f, 3.5f},
                {0.02f, 1.6f, 1.2f});
  PrimitivePart(props, PrimitiveType::Cube, "PosterFlag", l.poster2, {r - 0.03f, 3.2f, 5.5f},
                {0.02f, 1.2f, 1.6f});
  for (int c = 0; c < 3; ++c)
    PrimitivePart(props, PrimitiveType::Cylinder, "Cone" + std::to_string(c), l.cone,
                  {4.5f + 0.7f * c, 0.3f, 7.5f - 0.4f * c}, {0.3f, 0.6f, 0.3f});
}

// The position is set before LookAt, since the direction depends on it. The garage root keeps its
// default pose, so room coordinates serve for both the local position and the point looked at;
// check both if the root is ever moved.
GameObject& Marker(GameObject& parent, const std::string& name, const Vector3& position,
                   const Vector3& lookAt) {
  GameObject& g = parent.AddChild(name);
  g.transform.localPosition = position;
  g.transform.LookAt(lookAt);
  return g;
}

void SetLighting(engine::Camera& camera) {
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  // The settings are shared, and assigning a fresh set through the reference clears whatever was
  // there before. It must come ahead of the lines below, which would otherwise be wiped.
  rs = engine::RenderSettings{};
  rs.ambientLight = GarageLight().ambient;
  rs.skyTopColor = Rgb(40, 42, 48);
  rs.skyHorizonColor = Rgb(90, 92, 100);
  rs.skyGroundColor = Rgb(50, 50, 54);
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = Rgb(24, 25, 28);
}

// Builds every driver up front, so choosing one only needs showing and hiding. The place in the
// returned list is the character index.
std::vector<engine::Ref<GameObject>> BuildDrivers(GameObject& garage) {
  GameObject& spot = garage.AddChild("CharacterSpot");
  // Off the turntable, where the menu's columns and arrows leave room for
  // them in the opening view, facing the camera.
  spot.transform.localPosition = {-3.8f, 0, -2.2f};
  spot.transform.localRotation = engine::Euler(0, -20, 0);
  std::vector<engine::Ref<GameObject>> out;
  for (int m = 0; m < kCharacterCount; ++m) {
    GameObject& driver = spot.AddChild("characters" + std::to_string(m));
    BuildCharacter(driver, m);
    driver.SetActive(m == 0);
    out.emplace_back(driver);
  }
  return out;
}

engine::Ref<game::PlayerCars> BuildPlayerCarsStand(engine::Scene& scene) {
  GameObject& stand = scene.CreateObject("PlayerCars");
  stand.transform.localPosition = {0, kSpotHeight, 0};
  auto& playerCars = stand.AddComponent<game::PlayerCars>();
  const auto& templates = CarCatalog::Current().Templates();
  for (size_t v = 0; v < templates.size(); ++v) {
    GameObject& car = engine::Instantiate(templates[v], scene, &stand);
    car.name = "cars" + std::to_string(v);
    // All start hidden, and the list keeps the catalog's order, so index v means the same car in
    // both.
    car.SetActive(false);
    playerCars.cars.emplace_back(car);
  }
  return engine::Ref<game::PlayerCars>(playerCars);
}

}  // namespace

GarageRefs BuildGarage(engine::Scene& scene, const GarageOptions& options) {
  engine::Engine::Current().BeginBuild();
  GarageRefs refs;
  const GarageLook look = MakeLook();
  GameObject& garage = scene.CreateObject("Garage");
  refs.Garage = &garage;

  // The first material goes on the floor, so the list must not be empty. It is moved into the
  // settings further down and can't be read after that.
  auto floors = MakeGarageFloorMaterials();
  GameObject& floor = PrimitivePart(garage, PrimitiveType::Cube, "GarageFloor", floors[0],
                                    {0, -0.05f, 0}, {kHalfRoom * 2, 0.1f, kHalfRoom * 2});
  auto& settings = garage.AddComponent<game::GarageSettings>();
  settings.GarageFloor = floor.GetComponent<engine::MeshRenderer>();
  settings.GarageFloorMaterials = std::move(floors);
  refs.garageSettings = &settings;
  refs.GarageFloor = settings.GarageFloor;

  BuildRoom(garage, look);
  BuildSpot(garage, look);
  BuildWorkshop(garage, look);

  GameObject& spawn = garage.AddChild("SpawnObject");
  spawn.transform.localPosition = {0, kSpotHeight, 0};
  refs.SpawnObject = &spawn;

  GameObject& sun = garage.AddChild("directionlight");
  sun.transform.localRotation = engine::Euler(GarageLight().eulerAngles);
  auto& light = sun.AddComponent<engine::Light>();
  light.color = GarageLight().color;
  light.intensity = GarageLight().intensity;
  refs.directionlight = &light;

  GameObject& target = garage.AddChild("target");
  target.transform.localPosition = {0, kOrbitHeight, 0};
  refs.TyreCameraTarget =
      &Marker(garage, "TyreCameraTarget", {-3.0f, 0.75f, 3.0f}, {-0.9f, 0.4f, 1.3f});
  refs.NeonCameraTarget = &Marker(garage, "NeonCameraTarget", {-4.4f, 0.45f, -1.2f}, {0, 0.1f, 0});

  // The camera starts on its orbit, so RotateCamera picks up these angles.
  GameObject& cam = scene.CreateObject("CameraScript");
  cam.tag = "MainCamera";
  const engine::Quaternion start = engine::Euler(options.cameraPitch, options.cameraYaw, 0);
  cam.transform.localRotation = start;
  // Steps back along the camera's own view line, so it looks straight at the target. With the
  // default 12 degrees and 7.5 m it stands about 0.8 + 1.6 = 2.4 m high and 7.3 m out, well inside
  // the walls. The target must already be in place, as its position is read here.
  cam.transform.localPosition =
      start * Vector3{0, 0, -options.cameraDistance} + target.transform.Position();
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 50;
  camera.farClipPlane = 120;
  auto& orbit = cam.AddComponent<game::RotateCamera>();
  orbit.target = &target;
  orbit.distance = options.cameraDistance;
  orbit.rotationSpeed = options.idleRotationSpeed;
  orbit.EnableTouch = options.enableTouch;
  // Keep the camera inside the room: never under the floor or through the ceiling.
  orbit.yMinLimit = 2;
  // At 7.5 m, 45 degrees lifts the camera to about 0.8 + 5.3 = 6.1 m, under the 7 m ceiling. At 9
  // m it would reach 7.2 m, so a longer distance needs a lower limit.
  orbit.yMaxLimit = 45;
  refs.CameraScript = &orbit;
  refs.camera = &camera;
  SetLighting(camera);

  refs.characters = BuildDrivers(garage);
  // Found by name, so it has to follow BuildDrivers, which creates it.
  refs.CharacterSpot = engine::Ref<GameObject>(garage.FindChild("CharacterSpot"));
  // Left unset unless the option asks for it, so users of the refs must test it first.
  if (options.playerCarsStand) refs.playerCars = BuildPlayerCarsStand(scene);
  engine::Engine::Current().EndBuild();
  return refs;
}

// Handlers are bound by name, which the compiler doesn't check: renaming a RotateCamera handler
// means changing its string here too. The panel is clear but still there to receive the pointer.
engine::EventTrigger& BuildGarageDragArea(GameObject& parent, game::RotateCamera& camera) {
  engine::Engine::Current().BeginBuild();
  engine::Image& area = engine::MakePanel(parent, "GarageDragArea", engine::kClear);
  auto& trigger = area.gameObject().AddComponent<engine::EventTrigger>();
  trigger.onPointerDown.push_back({engine::Ref<engine::Component>(camera), "OnPointerDown", {}});
  trigger.onDrag.push_back({engine::Ref<engine::Component>(camera), "OnDrag", {}});
  trigger.onPointerUp.push_back({engine::Ref<engine::Component>(camera), "OnPointerUp", {}});
  engine::Engine::Current().EndBuild();
  return trigger;
}

// The component sits on the panel while the object it turns is the spot elsewhere in the scene.
// Call this before adding the panel's buttons, as nothing here moves the drag area behind them.
game::CameraRot& BuildDriverTurntable(GameObject& panel, GameObject& spot) {
  engine::Engine::Current().BeginBuild();
  auto& turntable = panel.AddComponent<game::CameraRot>();
  turntable.CarCamObj = &spot;
  engine::Image& area = engine::MakePanel(panel, "DriverDragArea", engine::kClear);
  auto& trigger = area.gameObject().AddComponent<engine::EventTrigger>();
  const engine::Ref<engine::Component> target(turntable);
  // Only press and release are passed on. The two names differ in their capitals and must match
  // the component's exactly.
  trigger.onPointerDown.push_back({target, "Click1", {}});
  trigger.onPointerUp.push_back({target, "click2", {}});
  engine::Engine::Current().EndBuild();
  return turntable;
}

}  // namespace content
