/*
 * Turns the garage's driving templates into race cars: one set for the player and one for the
 * opponents. Both functions return recipes that run later, when a car is made. Each recipe builds
 * the base car first, then looks up its headlights by name and adds lights, effects and driving
 * scripts to it. The effects start switched off, and the player's script receives pointers to
 * them.
 */
#include "content/cars/car_catalog.h"
#include "content/open_world_race/race_parts.h"
#include "content/open_world_race/race_scenes.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "game/modes/open_world/ai_car_controller_for_open_world.h"
#include "game/modes/open_world/player_script_for_open_world.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"

namespace content::open_world_race {

namespace {

using engine::GameObject;
using engine::Vector3;

// Backing up drives a car off a kerb or down from a low wall it has climbed.
constexpr float kReverseTorque = 3200;

// Car indices the opponents drive.
constexpr int kOpponentCars[kOpponentTemplates] = {3, 5, 7, 9};

// Unlit, so beams, flames and trails keep their full colour at night, and transparent, so an alpha
// below 1 lets the road show through.
std::shared_ptr<engine::Material> Glow(const char* name, const engine::Color& color) {
  return engine::Material::Create(name, color, engine::Shader::Find("Unlit/Transparent"));
}

// Looks at the root, then at each child's whole subtree in turn. Returns null when the car has no
// part of that name, so callers have to check.
GameObject* FindDeep(GameObject& root, std::string_view name) {
  if (root.name == name) return &root;
  for (const auto& child : root.Children())
    if (GameObject* found = FindDeep(*child, name)) return found;
  return nullptr;
}

// A child placed in the car's own metres whatever the scale of its parent.
GameObject& Unscaled(GameObject& parent, engine::PrimitiveType shape, const char* name,
                     const std::shared_ptr<engine::Material>& look, const Vector3& offset,
                     const Vector3& size) {
  GameObject& g = engine::CreatePrimitive(parent, shape, name, look);
  // A child's position and size are multiplied by the parent's scale, so both are divided by it
  // first. For a lamp scaled to 0.5, an offset of 9 is stored as 18 and a length of 16 as 32,
  // which come out as 9 and 16 again. No component of the scale may be zero, and only the direct
  // parent's scale is taken into account.
  const Vector3 s = parent.transform.localScale;
  g.transform.localPosition = offset / s;
  g.transform.localScale = size / s;
  return g;
}

// The lamp lights the road ahead: a spot light and the pool it throws.
void Beam(GameObject& lamp) {
  static const auto beam = Glow("HeadlightBeam", {1, 0.95f, 0.75f, 0.22f});
  // The pool must lie just above the road, not at lamp height. A lamp at 0.7 gives an offset of
  // -0.65, which puts the pool at 0.05 above the car's origin. This relies on the lamp being a
  // direct child of the car.
  const float lampHeight = lamp.transform.localPosition.y;
  Unscaled(lamp, engine::PrimitiveType::Cube, "Beam", beam, {0, 0.05f - lampHeight, 9},
           {2.8f, 0.02f, 16});
  GameObject& spot = lamp.AddChild("HeadlightSpot");
  spot.transform.localRotation = engine::Euler(6, 0, 0);
  auto& light = spot.AddComponent<engine::Light>();
  light.type = engine::LightType::Spot;
  light.range = 40;
  light.spotAngle = 40;
  light.color = {1, 0.95f, 0.8f, 1};
}

// The jets are centred 3.1 behind the car's origin and are 1.1 long, so they span about -2.55 to
// -3.65. They hang under one parent, so a single switch shows or hides both.
GameObject& NitroFlame(GameObject& car) {
  static const auto flame = Glow("RaceNosFlame", {0.35f, 0.7f, 1, 0.85f});
  GameObject& nos = car.AddChild("NosParticles");
  nos.transform.localPosition = {0, 0.45f, -2.6f};
  for (float side : {-0.4f, 0.4f}) {
    GameObject& jet = engine::CreatePrimitive(nos, engine::PrimitiveType::Cube, "Flame", flame);
    jet.transform.localPosition = {side, 0, -0.5f};
    jet.transform.localScale = {0.22f, 0.22f, 1.1f};
  }
  nos.SetActive(false);
  return nos;
}

// Each trail is 8 long and centred 6 behind the car's origin, so it runs from -2 to -10. The
// parent starts hidden and is handed to the player's script.
GameObject& Trails(GameObject& car) {
  static const auto trail = Glow("RaceLightTrail", {1, 0.15f, 0.2f, 0.5f});
  GameObject& trails = car.AddChild("LightTrails");
  trails.transform.localPosition = {0, 0.65f, -6};
  for (float side : {-0.65f, 0.65f}) {
    GameObject& t = engine::CreatePrimitive(trails, engine::PrimitiveType::Cube, "Trail", trail);
    t.transform.localPosition = {side, 0, 0};
    t.transform.localScale = {0.08f, 0.08f, 8};
  }
  trails.SetActive(false);
  return trails;
}

}  // namespace

std::vector<engine::Prefab> RacePlayerCars() {
  std::vector<engine::Prefab> cars;
  for (const engine::Prefab& base : CarCatalog::Current().DrivingTemplates()) {
    // The base prefab is captured by copy, since the recipe outlives this loop.
    cars.push_back({base.name, [base](GameObject& car) {
                      base.build(car);
                      car.tag = "Player";
                      // The stronger reverse is applied only if the template has a controller; a
                      // car without one is still built.
                      if (auto* controller = car.GetComponent<vehicle::CarController>())
                        controller->reverseTorque = kReverseTorque;
                      // A template may already read the player's input, and a second component
                      // would handle the same input twice.
                      if (!car.GetComponent<vehicle::CarUserInput>())
                        car.AddComponent<vehicle::CarUserInput>();
                      auto& script = car.AddComponent<game::PlayerScriptForOpenWorld>();
                      GameObject* left = FindDeep(car, "HeadLightL");
                      GameObject* right = FindDeep(car, "HeadLightR");
                      // Beams go only on lamps that were found, while the script still gets both
                      // slots, left first, with a null for a missing lamp.
                      for (GameObject* lamp : {left, right})
                        if (lamp) Beam(*lamp);
                      script.Headlights = {left, right};
                      script.NosParticles = &NitroFlame(car);
                      script.LightTrails = &Trails(car);
                    }});
  }
  return cars;
}

std::vector<engine::Prefab> RaceOpponentCars(bool night) {
  std::vector<engine::Prefab> cars;
  for (int v : kOpponentCars) {
    const engine::Prefab* base = CarCatalog::Current().DrivingTemplate(v);
    // A car index without a template is passed over. The check also guards the capture below,
    // which copies the prefab out of the pointer.
    if (!base) continue;
    cars.push_back({"Opponent" + std::to_string(v), [base = *base, night](GameObject& car) {
                      base.build(car);
                      // Day races use the same cars without beams. The flag is captured by value,
                      // so one list of recipes is either all night or all day.
                      if (night)
                        for (const char* lamp : {"HeadLightL", "HeadLightR"})
                          if (GameObject* g = FindDeep(car, lamp)) Beam(*g);
                      car.tag = "opponent";
                      auto& driver = car.AddComponent<vehicle::AIDriver>();
                      driver.nextWaypointPassRadius = 8;
                      car.AddComponent<game::AiCarController_For_OpenWorld>();
                    }});
  }
  return cars;
}

}  // namespace content::open_world_race
