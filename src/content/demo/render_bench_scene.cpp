/*
 * Fills an arena with boxes and lapping cars to give the renderer a heavy, repeatable load. The
 * ground and ring road come first, then the boxes are scattered by rejection sampling around the
 * road, and the cars are put on three lanes of it. The random generator has a fixed seed, so the
 * order of its draws is part of the layout. The first car is kept for AddFollowCameraAndSun at the
 * end.
 */
#include "content/demo/render_bench_scene.h"

#include <cmath>
#include <random>

#include "content/demo/demo_car_model.h"
#include "content/demo/demo_circle_driver.h"
#include "content/demo/demo_scene.h"
#include "engine/core/engine.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"

namespace content {

using engine::Rgb;
using engine::Vector3;

namespace {
constexpr float kRing = 70;  // the ring road's radius
constexpr float kArena = 160;
}  // namespace

void BuildRenderBenchScene(engine::Scene& scene) {
  auto ground = engine::Material::Create("Ground", Rgb(120, 150, 95));
  auto road = engine::Material::Create("Road", Rgb(72, 74, 80));
  engine::GameObject& g =
      engine::CreatePrimitive(scene, engine::PrimitiveType::Cube, "Ground", ground);
  g.transform.localScale = {2 * kArena + 40, 1, 2 * kArena + 40};
  g.transform.localPosition = {0, -0.5f, 0};
  engine::GameObject& ring =
      engine::CreatePrimitive(scene, engine::PrimitiveType::Cylinder, "RingRoad", road);
  // The road spans radii 63 to 77 m, and with 96 segments its edge looks round.
  ring.GetComponent<engine::MeshRenderer>()->mesh =
      engine::Mesh::Tube(kRing + 7, kRing - 7, 0.04f, 360, 96);

  // Boxes everywhere but on the road, in a handful of shared materials.
  std::vector<std::shared_ptr<engine::Material>> paints;
  const engine::Color colors[] = {Rgb(200, 80, 60),  Rgb(70, 120, 200),  Rgb(230, 190, 60),
                                  Rgb(90, 170, 90),  Rgb(170, 170, 180), Rgb(150, 90, 170),
                                  Rgb(230, 130, 40), Rgb(60, 160, 170)};
  for (const auto& c : colors) paints.push_back(engine::Material::Create("Crate", c));
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> spot(-kArena, kArena), size(0.8f, 4.0f), turn(0, 90);
  engine::GameObject& crates = scene.CreateObject("Crates");
  // Counts only boxes that were placed. A rejected spot goes round again without using up a
  // number, so the total is exactly kBenchBoxes.
  for (int placed = 0; placed < kBenchBoxes;) {
    // Braces make the two draws happen left to right, x before z, which plain call arguments would
    // not promise.
    const Vector3 at{spot(rng), 0, spot(rng)};
    const float fromCenter = std::sqrt(at.x * at.x + at.z * at.z);
    // Rejects centres from 58 to 82 m. The largest box, 4 m wide, reaches 2.83 m at its corner, so
    // none touches the road.
    if (std::abs(fromCenter - kRing) < 12) continue;
    const float s = size(rng);
    engine::GameObject& box = engine::CreatePrimitive(
        crates, engine::PrimitiveType::Cube, "Crate" + std::to_string(placed),
        paints[static_cast<size_t>(placed) % paints.size()]);
    box.transform.localPosition = at + Vector3{0, s * 0.5f, 0};
    box.transform.localScale = {s, s * (0.6f + 0.4f * (placed % 3)), s};
    box.transform.localRotation = engine::Euler(0, turn(rng), 0);
    ++placed;
  }

  // Needs at least kBenchCars entries, as the loop indexes it directly.
  const engine::Color carPaints[] = {Rgb(220, 30, 30),  Rgb(30, 110, 230),  Rgb(40, 180, 70),
                                     Rgb(245, 200, 30), Rgb(235, 235, 240), Rgb(30, 30, 35),
                                     Rgb(240, 120, 20), Rgb(150, 60, 200),  Rgb(20, 190, 190)};
  engine::GameObject* first = nullptr;
  for (int i = 0; i < kBenchCars; ++i) {
    engine::GameObject& car =
        BuildCarModel(scene, i == 0 ? std::string(kDemoCar) : "Car" + std::to_string(i),
                      MakeCarLook(carPaints[i]));
    auto& driver = car.AddComponent<DemoCircleDriver>();
    // Lanes at 66.5, 70 and 73.5 m, repeating every three cars.
    driver.radius = kRing + ((i % 3) - 1) * 3.5f;
    // The cars start 14 degrees apart, so the ninth is at 112 degrees and the field begins as a
    // group.
    driver.angle = i * 360.0f / kBenchCars * 0.35f;
    driver.speed = 24 + i * 0.8f;
    if (!first) first = &car;
  }
  AddFollowCameraAndSun(scene, *first);
}

}  // namespace content
