/*
 * Builds two kinds of demo car from one set of materials. BuildCarModel assembles scaled
 * primitives under a new root, while BuildDrivableCar has the vehicle kit build the car first and
 * then adds meshes to the parts it made. MakeCarLook supplies the materials; the builders copy its
 * shared pointers, so one look can serve several cars.
 */
#include "content/demo/demo_car_model.h"

#include "engine/core/engine.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"
#include "kits/vehicle/car_builder.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

CarLook MakeCarLook(const engine::Color& paint) {
  CarLook l;
  l.body = engine::Material::Create("CarBody", paint,
                                    engine::Shader::Find("Reflective/Bumped Specular"));
  l.body->SetFloat("_Reflectivity", 0.3f);
  l.glass = engine::Material::Create("CarGlass", {0.1f, 0.15f, 0.2f, 0.7f},
                                     engine::Shader::Find("Transparent/Bumped Specular"));
  l.tyre = engine::Material::Create("Tyre", engine::Rgb(25, 25, 28));
  return l;
}

namespace {
GameObject& Part(GameObject& car, PrimitiveType type, std::string name,
                 std::shared_ptr<engine::Material> m, const Vector3& at, const Vector3& scale,
                 const Vector3& euler = {0, 0, 0}) {
  GameObject& g = engine::CreatePrimitive(car, type, std::move(name), std::move(m));
  g.transform.localPosition = at;
  g.transform.localScale = scale;
  g.transform.localRotation = engine::Euler(euler);
  return g;
}
}  // namespace

GameObject& BuildCarModel(engine::Scene& scene, std::string name, const CarLook& look) {
  GameObject& car = scene.CreateObject(std::move(name));
  // The body spans heights 0.4 to 1.1 and the cabin starts at 1.075, so they overlap slightly and
  // leave no gap.
  Part(car, PrimitiveType::Cube, "Body", look.body, {0, 0.75f, 0}, {1.9f, 0.7f, 4.2f});
  Part(car, PrimitiveType::Cube, "Cabin", look.glass, {0, 1.35f, -0.3f}, {1.6f, 0.55f, 2.0f});
  int w = 0;
  // Left side first and rear before front: Wheel0 is rear left, Wheel3 front right. The centre
  // height 0.38 is half the 0.76 diameter, so the wheels touch the ground at 0.
  for (float x : {-0.95f, 0.95f})
    for (float z : {-1.35f, 1.35f})
      Part(car, PrimitiveType::Cylinder, "Wheel" + std::to_string(w++), look.tyre, {x, 0.38f, z},
           {0.76f, 0.3f, 0.76f}, {0, 0, 90});
  car.AddComponent<engine::BlobShadow>().size = {2.3f, 4.6f};
  return car;
}

}  // namespace content

namespace content {

namespace {
void Dress(GameObject& part, std::shared_ptr<engine::Mesh> mesh,
           std::shared_ptr<engine::Material> material) {
  auto& r = part.AddComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.SetMaterial(std::move(material));
}
}  // namespace

// BuildCar must run first: it creates the children and wheel models that the rest dresses. The
// Body and Cabin lookups are dereferenced directly, so the kit has to keep those names.
GameObject& BuildDrivableCar(engine::Scene& scene, std::string name, const CarLook& look) {
  GameObject& car = scene.CreateObject(std::move(name));
  const vehicle::CarBlueprint blueprint;
  vehicle::CarController& controller = vehicle::BuildCar(car, blueprint);
  controller.maxspeed = 160;
  // The collider boxes are sized by the blueprint, so the meshes are too
  // (scaling the parts would scale their colliders).
  Dress(*car.FindChild("Body"), engine::Mesh::Box(blueprint.bodySize), look.body);
  Dress(*car.FindChild("Cabin"), engine::Mesh::Box(blueprint.cabinSize), look.glass);
  for (int i = 0; i < 4; ++i) {
    GameObject* model = controller.wheelModels[static_cast<size_t>(i)].Get();
    // A wheel without a model is skipped and gets no tyre.
    if (!model) continue;
    GameObject& tyre = engine::CreatePrimitive(*model, PrimitiveType::Cylinder, "Tyre", look.tyre);
    const float d = blueprint.wheelRadius * 2;
    // A little outside the body, so the wheels show from behind.
    const bool left = i == vehicle::kFrontLeft || i == vehicle::kRearLeft;
    tyre.transform.localPosition = {left ? -0.14f : 0.14f, 0, 0};
    // Y is the cylinder's own axis, so 0.3 becomes the tyre's width once the 90 degree turn is
    // applied.
    tyre.transform.localScale = {d, 0.3f, d};
    tyre.transform.localRotation = engine::Euler(0, 0, 90);
  }
  car.AddComponent<vehicle::CarUserInput>();
  car.AddComponent<engine::BlobShadow>().size = {2.3f, 4.6f};
  return car;
}

}  // namespace content
