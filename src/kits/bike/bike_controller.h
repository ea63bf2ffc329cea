#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "kits/vehicle/vehicle_controls.h"
#include "kits/vehicle/wheel_collider.h"

namespace engine {
class Rigidbody;
}

namespace bike {

// A motorbike on two raycast wheels of the vehicle kit, with assisted
// balance: every physics step it rolls the body toward the lean the rider's
// steering asks for, so it does not fall over in normal riding. Throttle
// drives the rear wheel up to `maxspeed`; the brake slows both. With
// activeControl off the rider's input is ignored and the brakes stop it.
class BikeController : public engine::Component {
  TR_COMPONENT(BikeController, engine::Component)
 public:
  engine::Ref<vehicle::WheelCollider> frontWheel, rearWheel;
  // Drawn body, leaned by the full lean angle (the physics leans less).
  engine::Ref<engine::GameObject> leanModel;

  vehicle::VehicleControls controls;  // throttle, brake, steer
  bool activeControl = true;

  float maxspeed = 120;      // km/h
  float engineTorque = 350;  // newton metres at the rear wheel
  float brakeTorque = 900;   // per wheel
  float steerAngle = 30;     // degrees, at walking pace
  float highSpeedSteerAngle = 6;
  float highSpeedSteerAngleAtSpeed = 80;  // km/h
  float maxLeanAngle = 35;                // degrees, drawn
  float physicalLean = 0.35f;             // share of the lean the body really takes
  float balanceRate = 8;                  // per second: how fast the roll is corrected

  float speed() const { return std::abs(forwardSpeed_); }  // km/h
  float lean() const { return lean_; }                     // degrees, right positive
  engine::Rigidbody* rigidbody() const { return body_.Get(); }
  void SetActiveControl(bool on) { activeControl = on; }

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  bool EnsureSetup();
  void Balance(float dt, float steer);

  engine::Ref<engine::Rigidbody> body_;
  bool setup_ = false;
  float forwardSpeed_ = 0;
  float lean_ = 0;
  float wheelAngle_ = 0;
};

}  // namespace bike
