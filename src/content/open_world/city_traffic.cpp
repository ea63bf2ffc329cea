/*
 * Puts AI cars on the streets, each circling a single block. BuildTraffic walks every second
 * block, has BlockLoop lay a closed ring of waypoints round it, then sets one or two cars on that
 * ring with an AIDriver bound to it. The first car also carries a trigger zone that refers to a
 * hidden light bar. Routes and cars hang under the same "Traffic" object, and the drivers keep
 * plain pointers to their routes.
 */
#include <string>

#include "content/cars/car_catalog.h"
#include "content/open_world/city_plan.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "engine/physics/box_collider.h"
#include "game/modes/open_world/race_level_data_holder.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/waypoints_container.h"

namespace content::open_world {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kCruise = 45;                               // km/h on the straights
constexpr float kCorner = 18;                               // km/h round the corners
// A quarter of the street's width out from the kerb is the middle of the near half: with a street
// 20 wide, 5 beyond the block's edge.
constexpr float kLane = kBlockSize / 2 + kStreetWidth / 4;  // from the block's centre

// Clockwise round the block in the lane nearest it, which is the right-hand
// lane of each street it uses.
vehicle::WaypointsContainer& BlockLoop(GameObject& parent, int i, int j) {
  GameObject& route = parent.AddChild("TrafficRoute" + std::to_string(i) + "_" + std::to_string(j));
  auto& container = route.AddComponent<vehicle::WaypointsContainer>();
  const Vector3 c = BlockCentre(i, j);
  const Vector3 corners[] = {
      {-kLane, 0, kLane}, {kLane, 0, kLane}, {kLane, 0, -kLane}, {-kLane, 0, -kLane}};
  for (int k = 0; k < 4; ++k) {
    // The modulo joins the last corner to the first, closing the ring.
    const Vector3 a = corners[k], b = corners[(k + 1) % 4];
    // Each side gets points at 12%, 50% and 85% of its length, twelve in all. No point lies on a
    // corner itself, so cars round it from the 85% point, already down to 27, to the next side's
    // 12% point at 18.
    container.AddWaypoint(c + a + (b - a) * 0.12f, kCorner);
    container.AddWaypoint(c + a + (b - a) * 0.5f, kCruise);
    container.AddWaypoint(c + a + (b - a) * 0.85f, kCruise * 0.6f);
  }
  return container;
}

// A light bar on the car's roof, woken when the player touches the car.
GameObject& TrafficEvent(GameObject& car) {
  GameObject& event = car.AddChild("TrafficEvent");
  event.transform.localPosition = {0, 1.7f, 0};
  const engine::Color colours[] = {{1, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 1, 1}};
  for (int s = 0; s < 2; ++s) {
    auto glow = engine::Material::Create(s ? "BeaconBlue" : "BeaconRed", colours[s],
                                         engine::Shader::Find("Unlit/Color"));
    GameObject& lamp = engine::CreatePrimitive(event, engine::PrimitiveType::Cube, "Beacon", glow);
    // Lamps 0.6 wide at -0.35 and 0.35 leave a gap of 0.1 between red and blue.
    lamp.transform.localPosition = {s ? 0.35f : -0.35f, 0, 0};
    lamp.transform.localScale = {0.6f, 0.25f, 0.35f};
  }
  event.SetActive(false);
  return event;
}

void MakeEventCar(GameObject& car) {
  // As a child of the car, the zone travels with it.
  GameObject& zone = car.AddChild("AiCar_Traffic");
  zone.transform.localPosition = {0, 0.8f, 0};
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.SetSize({2.6f, 1.8f, 5.2f});
  box.SetIsTrigger(true);
  // The bar starts inactive, and this entry is how the zone's script finds it.
  zone.AddComponent<game::RaceLevelDataHolder>().RaceLevelData_Array.push_back(&TrafficEvent(car));
}

}  // namespace

void BuildTraffic(engine::Scene& scene, GameObject& city) {
  GameObject& traffic = city.AddChild("Traffic");
  const auto& templates = CarCatalog::Current().DrivingTemplates();
  int made = 0;
  // Loops round blocks two apart never share a crossing.
  for (int j = 0; j < kBlocksZ && made < kTrafficCars; j += 2) {
    // Only column 0 is tested, so a 'W' there skips the whole row.
    if (BlockKind(0, j) == 'W') continue;
    for (int i = 0; i < kBlocksX && made < kTrafficCars; i += 2) {
      vehicle::WaypointsContainer& route = BlockLoop(traffic, i, j);
      // The first four routes carry two cars each; once eight exist, each further route gets one.
      const int cars = made < 8 ? 2 : 1;
      for (int k = 0; k < cars && made < kTrafficCars; ++k, ++made) {
        // Six is half of the twelve waypoints, so the second car starts on the opposite side of
        // the block.
        const int start = k * 6;
        vehicle::Waypoint* from = route.GetWaypoint(start);
        vehicle::Waypoint* to = route.GetWaypoint(route.Wrap(start + 1));
        const Vector3 a = from->transform().Position(), b = to->transform().Position();
        // Yaw 0 looks along +z, hence x before z. The first car on a route heads along +x and gets
        // 90.
        const float yaw = glm::degrees(std::atan2(b.x - a.x, b.z - a.z));
        GameObject& car =
            engine::Instantiate(templates[static_cast<size_t>(made) % templates.size()], scene,
                                a + Vector3{0, 0.3f, 0}, engine::Euler(0, yaw, 0), &traffic);
        car.name = "TrafficCar" + std::to_string(made);
        auto& driver = car.AddComponent<vehicle::AIDriver>();
        driver.waypointsContainer = &route;
        // The car already stands on its start point, so it aims for the one after.
        driver.currentWaypointIndex = route.Wrap(start + 1);
        driver.maximumSpeed = kCruise;
        if (made == 0) MakeEventCar(car);
      }
    }
  }
}

}  // namespace content::open_world
