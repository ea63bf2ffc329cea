/*
 * Assembles a bike under the given root from the blueprint's measures and wires the model, rider
 * and both wheels into its controller. Wheel height is worked out from the spring's sag, so
 * changing mass, spring or travel moves the mounts and keeps the origin at ground level.
 */
#include "kits/bike/bike_builder.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/bike/bike_controller.h"
#include "kits/vehicle/wheel_collider.h"

namespace bike {

BikeController& BuildBike(engine::GameObject& root, const BikeBlueprint& bp) {
  auto& rb = root.AddComponent<engine::Rigidbody>();
  rb.SetMass(bp.mass);
  rb.SetCenterOfMass(bp.centerOfMass);
  engine::GameObject& body = root.AddChild("Body");
  body.transform.localPosition = {0, bp.bodyHeight, 0};
  body.AddComponent<engine::BoxCollider>().SetSize(bp.bodySize);
  engine::GameObject& model = root.AddChild("Model");
  engine::GameObject& rider = model.AddChild("Rider");
  rider.transform.localPosition = {0, bp.seatHeight, -0.1f * bp.wheelbase};
  auto& bike = root.AddComponent<BikeController>();
  bike.leanModel = &model;
  bike.rider = &rider;
  // At rest each spring carries half the weight.
  const float sag = bp.mass * 9.81f / 2 / bp.spring;
  // With the defaults sag is about 0.054, so the mount is 0.32 + 0.15 - 0.054 = 0.416 metres up.
  // The spring must not be zero, as sag divides by it.
  const float mount = bp.wheelRadius + bp.suspensionDistance - sag;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& w = root.AddChild(i == 0 ? "FrontWheel" : "RearWheel");
    w.transform.localPosition = {0, mount, (i == 0 ? 0.5f : -0.5f) * bp.wheelbase};
    auto& wc = w.AddComponent<vehicle::WheelCollider>();
    wc.radius = bp.wheelRadius;
    wc.suspensionDistance = bp.suspensionDistance;
    wc.spring = bp.spring;
    wc.damper = bp.damper;
    (i == 0 ? bike.frontWheel : bike.rearWheel) = &wc;
  }
  return bike;
}

}  // namespace bike
