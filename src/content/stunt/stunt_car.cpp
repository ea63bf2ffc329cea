/*
 * Turns the catalog's driving cars into stunt cars. StuntCarTemplates wraps each car's build
 * function, and the wrapper runs AddStuntParts on the finished car to add input, air control,
 * driver figures, cameras, nitro and effects. The pieces are wired into one PlayerScript, and
 * those needed only at certain moments start inactive. Positions are local to the car, with its
 * left side at negative x and its rear at negative z.
 */
#include "content/stunt/stunt_car.h"

#include <map>

#include "content/cars/car_catalog.h"
#include "content/characters/character_catalog.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/player_script.h"
#include "game/modes/stunt/stunt_air_control.h"
#include "kits/fx/particle_emitter.h"
#include "kits/vehicle/car_user_input.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Materials are cached by name for the life of the program, so the colour counts only on the first
// request. Asking for a known name with another colour returns the old material; a new colour
// needs a new name.
std::shared_ptr<engine::Material> PartLook(const char* name, const engine::Color& color) {
  static std::map<std::string, std::shared_ptr<engine::Material>> looks;
  auto& m = looks[name];
  if (!m) m = engine::Material::Create(name, color, engine::Shader::Find("Unlit/Color"));
  return m;
}

GameObject& Part(GameObject& parent, PrimitiveType type, const char* name, const char* look,
                 const engine::Color& color, const Vector3& at, const Vector3& size) {
  GameObject& g = engine::CreatePrimitive(parent, type, name, PartLook(look, color));
  g.transform.localPosition = at;
  g.transform.localScale = size;
  return g;
}

// Deactivates the object and returns a reference to it, so a part can be built, hidden and stored
// in one expression.
engine::Ref<GameObject> Hidden(GameObject& g) {
  g.SetActive(false);
  return engine::Ref<GameObject>(g);
}

// A box in eight loose pieces, thrown about by the car that broke it.
void BuildShatterBox(GameObject& root) {
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the sides: i = 5 is binary 101 and gives (0.5, -0.5, 0.5).
    // Centres lie 1 apart and the pieces are scaled to 0.9, which leaves gaps so that the bodies
    // do not start out pushing into each other.
    const Vector3 at{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
    GameObject& piece = Part(root, PrimitiveType::Cube, "Piece", "StuntCrate",
                             engine::Rgb(170, 120, 60), at, {0.9f, 0.9f, 0.9f});
    piece.AddComponent<engine::BoxCollider>();
    piece.AddComponent<engine::Rigidbody>().SetMass(5);
  }
}

// Must run after the car's own parts are built, because the tagging loop sees only the direct
// children that exist at that moment. Parts added further down keep their own tags.
void AddStuntParts(GameObject& car) {
  car.tag = "Player";
  // Zones that test the entering collider's own tag see the car's body too.
  for (const auto& part : car.Children())
    if (part->GetComponent<engine::BoxCollider>()) part->tag = "Player";
  car.AddComponent<vehicle::CarUserInput>();
  car.AddComponent<game::StuntAirControl>();
  auto& ps = car.AddComponent<game::PlayerScript>();
  ps.DstanceFromPoint = 7;
  // The arrow floats over the roof while the driver is on foot.
  GameObject& arrow = Part(car, PrimitiveType::Wedge, "Arrow", "StuntArrow",
                           engine::Rgb(60, 255, 90), {0, 3.0f, 0}, {0.8f, 0.6f, 1.2f});
  arrow.transform.localRotation = engine::Euler(180, 0, 0);
  ps.Arrow = &arrow;
  ps.LeftDoor = Hidden(Part(car, PrimitiveType::Cube, "LeftDoor", "StuntDoor",
                            engine::Rgb(200, 200, 210), {-1.3f, 0.8f, 0.3f}, {0.08f, 0.7f, 1.1f}));
  GameObject& sitCam = car.AddChild("CharacterSittingCamera");
  sitCam.transform.localPosition = {-4, 2.2f, 2};
  // The target is converted to a world position for LookAt, and the camera's place has to be set
  // first because the aim starts from it.
  sitCam.transform.LookAt(car.transform.TransformPoint({-1, 0.8f, 0}));
  sitCam.AddComponent<engine::Camera>().depth = 3;
  ps.CharacterSittingCamera = Hidden(sitCam);
  // Both lists get one figure per driver in catalog order, so index m picks the same driver here
  // as in the manager's players list.
  for (int m = 0; m < kCharacterCount; ++m) {
    GameObject& opening = car.AddChild("CharacOpeningDoor" + std::to_string(m));
    opening.transform.localPosition = {-1.6f, 0, 0.4f};
    // The quarter turn points the figure toward +x, from its place left of the car to the door.
    opening.transform.localRotation = engine::Euler(0, 90, 0);
    BuildCharacter(opening, m);
    ps.CharacOpeningDoor.push_back(Hidden(opening));
    GameObject& seated = car.AddChild("CharacSitting" + std::to_string(m));
    seated.transform.localPosition = {-0.4f, 0.25f, -0.1f};
    seated.transform.localScale = {0.8f, 0.6f, 0.8f};
    BuildCharacter(seated, m);
    ps.CharacSitting.push_back(Hidden(seated));
  }
  GameObject& out = car.AddChild("CharacterSpawnPoint");
  // Lies on the driver's side, farther out than the door figure at -1.6.
  out.transform.localPosition = {-2.5f, 0, 0};
  ps.CharacterSpawnPoint = &out;
  ps.LightTrail = Hidden(Part(car, PrimitiveType::Cube, "LightTrail", "StuntTrail",
                              engine::Rgb(255, 60, 200), {0, 0.5f, -3.2f}, {1.4f, 0.1f, 2.4f}));
  ps.NOS = Hidden(Part(car, PrimitiveType::Cylinder, "NOS", "StuntNos", engine::Rgb(40, 140, 255),
                       {0, 0.6f, -2.2f}, {0.3f, 0.2f, 0.3f}));
  // The left jet is built first, so it is entry 0 in nos and the right one entry 1.
  for (float side : {-0.5f, 0.5f}) {
    GameObject& jet = car.AddChild(side < 0 ? "NitroFlameL" : "NitroFlameR");
    jet.transform.localPosition = {side, 0.45f, -2.2f};
    auto& flames = jet.AddComponent<fx::ParticleEmitter>();
    fx::MakeFlames(flames);
    ps.nos.emplace_back(&flames);
  }
  GameObject& coaster = car.AddChild("RollercosterCamera");
  coaster.transform.localPosition = {0, 7, -12};
  coaster.transform.localRotation = engine::Euler(25, 0, 0);
  coaster.AddComponent<engine::Camera>().depth = 3;
  ps.RollercosterCamera = Hidden(coaster);
  // Stored as a name with a build function, so no pieces exist until a box is made from it.
  ps.ShatterBox = {"ShatterBox", BuildShatterBox};
  GameObject& muzzle = car.AddChild("bulletspawn_Point");
  muzzle.transform.localPosition = {0, 1, 2.5f};
  ps.bulletspawn_Point_PlayerScript = &muzzle;
}

}  // namespace

std::vector<engine::Prefab> StuntCarTemplates() {
  std::vector<engine::Prefab> out;
  // The build function is copied into the lambda because the returned prefabs outlive this loop's
  // reference. It is called first, so the car's colliders are there to be tagged when the stunt
  // parts go on.
  for (const engine::Prefab& driving : CarCatalog::Current().DrivingTemplates())
    out.push_back({driving.name, [build = driving.build](GameObject& car) {
                     build(car);
                     AddStuntParts(car);
                   }});
  return out;
}

}  // namespace content
