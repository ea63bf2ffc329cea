/*
 * Assembles a car under one object: the rigidbody, two box colliders, the controller, then a
 * collider and an empty model for each wheel. The controller gets its wheel references here, in
 * its own corner order, so it needn't search for them. Settings left alone keep the blueprint's or
 * the components' defaults.
 */
#include "kits/vehicle/car_builder.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/wheel_collider.h"

namespace vehicle {

CarController& BuildCar(engine::GameObject& root, const CarBlueprint& bp) {
  auto& rb = root.AddComponent<engine::Rigidbody>();
  rb.SetMass(bp.mass);
  rb.SetCenterOfMass(bp.centerOfMass);
  rb.SetAngularDrag(0.05f);
  engine::GameObject& body = root.AddChild("Body");
  body.transform.localPosition = {0, bp.bodyHeight, 0};
  body.AddComponent<engine::BoxCollider>().SetSize(bp.bodySize);
  engine::GameObject& cabin = root.AddChild("Cabin");
  // Rests the cabin on the body: by default its centre is at 0.6 + (0.6 + 0.5) / 2 = 1.15, so its
  // underside meets the body's top at 0.9.
  cabin.transform.localPosition = {0, bp.bodyHeight + (bp.bodySize.y + bp.cabinSize.y) * 0.5f,
                                   -0.2f};
  cabin.AddComponent<engine::BoxCollider>().SetSize(bp.cabinSize);

  auto& car = root.AddComponent<CarController>();
  // At rest each spring carries a quarter of the weight.
  const float sag = bp.mass * 9.81f / 4 / bp.spring;
  // With the defaults the sag is about 0.098 m and the mount height 0.442 m.
  const float mountHeight = bp.wheelRadius + bp.suspensionDistance - sag;
  const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  for (int i = 0; i < 4; ++i) {
    // Even indices are left and the first two front, so i = 2 gives x = -0.8, z = -1.35: rear
    // left.
    const float x = (i % 2 == 0 ? -0.5f : 0.5f) * bp.track;
    const float z = (i < 2 ? 0.5f : -0.5f) * bp.wheelbase;
    engine::GameObject& w = root.AddChild(names[i]);
    w.transform.localPosition = {x, mountHeight, z};
    auto& wc = w.AddComponent<WheelCollider>();
    wc.radius = bp.wheelRadius;
    wc.suspensionDistance = bp.suspensionDistance;
    wc.spring = bp.spring;
    wc.damper = bp.damper;
    car.wheelColliders[i] = &wc;
    engine::GameObject& model = root.AddChild(std::string(names[i]) + "Model");
    model.transform.localPosition = {x, bp.wheelRadius, z};
    car.wheelModels[i] = &model;
  }
  return car;
}

}  // namespace vehicle
