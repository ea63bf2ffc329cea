// The race's car templates: the player's (driven through the on-screen
// controls) and the opponents' (driven by the AI driver on their routes).
#include <fmt/format.h>

#include <array>
#include <map>

#include "content/cars/car_catalog.h"
#include "content/race/race_levels.h"
#include "content/race/race_parts.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/modes/derby_race/ai_data.h"
#include "game/modes/derby_race/player_race_script.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"

namespace content::race {

using engine::GameObject;

namespace {
// Opponent i drives car kOpponentCars[i] in its own livery.
constexpr std::array<int, kMaxOpponents> kOpponentCars = {1, 2, 3, 4, 5, 6, 7};
constexpr std::array<engine::Color, kMaxOpponents> kLiveries = {{
    {0.95f, 0.55f, 0.05f, 1},
    {0.1f, 0.45f, 0.95f, 1},
    {0.9f, 0.9f, 0.92f, 1},
    {0.15f, 0.75f, 0.3f, 1},
    {0.65f, 0.15f, 0.8f, 1},
    {0.95f, 0.85f, 0.1f, 1},
    {0.1f, 0.1f, 0.12f, 1},
}};
// Checkpoints count as reached this close (metres): the road is 14 m wide.
constexpr float kCheckpointReach = 8;
constexpr int kCarLayer = 8;
// Backing up drives a car off a kerb or down from a low wall it has climbed.
constexpr float kReverseTorque = 3200;

// Marks only the objects that exist at the time of the call, so it runs after BuildDrivingCar.
// Children added later, such as the player's flame and light trail, are not reached by it.
void TagAll(GameObject& g, const std::string& tag) {
  g.tag = tag;
  g.layer = kCarLayer;
  for (const auto& child : g.Children()) TagAll(*child, tag);
}

// An opponent's body material: its own, so the see-through effect and the
// garage's paint never reach another car.
std::shared_ptr<engine::Material> Livery(int i) {
  // Weak pointers let a livery go with the last car that holds it. While one is alive, a second
  // call with the same i returns the same material. After that lock() gives null and a new one is
  // made.
  static std::map<int, std::weak_ptr<engine::Material>> cache;
  if (auto live = cache[i].lock()) return live;
  auto m =
      engine::Material::Create(fmt::format("OpponentBody{}", i), kLiveries[static_cast<size_t>(i)],
                               engine::Shader::Find("Reflective/Bumped Specular"));
  cache[i] = m;
  return m;
}

// Finds the body by comparing material pointers with the catalogue's shared one, so the car's
// meshes must already be built and unpainted. The returned list is what AiData keeps, so changes
// made through it show on this car's body.
std::vector<std::shared_ptr<engine::Material>> Repaint(GameObject& car, int v, int i) {
  const auto body = CarCatalog::Current().BodyMaterial(v);
  const auto livery = Livery(i);
  for (auto* r : car.GetComponentsInChildren<engine::MeshRenderer>(true))
    for (auto& m : r->materials)
      if (m == body) m = livery;
  return {livery};
}

GameObject& Flame(GameObject& car) {
  GameObject& nos =
      engine::CreatePrimitive(car, engine::PrimitiveType::Cylinder, "NOS",
                              engine::Material::Create("NitroFlame", {0.3f, 0.6f, 1, 1},
                                                       engine::Shader::Find("Particles/Additive")));
  // Negative z puts the flame behind the car's origin. The quarter turn about x lays the
  // cylinder's local y, its long 0.9 side, along the car.
  nos.transform.localPosition = {0, 0.45f, -2.4f};
  nos.transform.localRotation = engine::Euler(90, 0, 0);
  nos.transform.localScale = {0.35f, 0.9f, 0.35f};
  nos.SetActive(false);
  return nos;
}
}  // namespace

std::vector<engine::Prefab> PlayerRaceCars() {
  std::vector<engine::Prefab> cars;
  cars.reserve(kCarCount);
  for (int v = 0; v < kCarCount; ++v) {
    cars.push_back({fmt::format("PlayerCar{}", v), [v](GameObject& car) {
                      BuildDrivingCar(car, v);
                      TagAll(car, "Player");
                      if (auto* controller = car.GetComponent<vehicle::CarController>())
                        controller->reverseTorque = kReverseTorque;
                      car.AddComponent<vehicle::CarUserInput>();
                      auto& script = car.AddComponent<game::PlayerRaceScript>();
                      script.DstanceFromPoint = kCheckpointReach;
                      script.NOS = &Flame(car);
                      GameObject& trail = car.AddChild("LightTrail");
                      script.LightTrail = &trail;
                    }});
  }
  return cars;
}

std::vector<engine::Prefab> OpponentRaceCars() {
  std::vector<engine::Prefab> cars;
  cars.reserve(kMaxOpponents);
  for (int i = 0; i < kMaxOpponents; ++i) {
    const int v = kOpponentCars[static_cast<size_t>(i)];
    cars.push_back({fmt::format("Opponent{}", i), [v, i](GameObject& car) {
                      BuildDrivingCar(car, v);
                      TagAll(car, "opponent");
                      auto& data = car.AddComponent<game::AiData>();
                      data.carMaterials = Repaint(car, v, i);
                      auto& ai = car.AddComponent<vehicle::AIDriver>();
                      auto* controller = car.GetComponent<vehicle::CarController>();
                      // The route's speeds set the pace; the car's own cap stays.
                      ai.maximumSpeed = controller ? controller->maxspeed : 180;
                      ai.nextWaypointPassRadius = 7;
                      ai.brakingDeceleration = 6;
                      ai.overtake = true;
                    }});
  }
  return cars;
}

}  // namespace content::race
