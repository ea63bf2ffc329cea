#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kits/vehicle/vehicle_controls.h"
#include "kits/vehicle/wheel_collider.h"

namespace engine {
class Rigidbody;
struct Collision;
}  // namespace engine

namespace bike {

// A motorbike on two raycast wheels of the vehicle kit, with assisted
// balance: every physics step it rolls the body toward the lean the rider's
// steering asks for, so it does not fall over in normal riding. Throttle
// drives the rear wheel up to `maxspeed`; the brake slows both. A full
// throttle pull at low speed lifts the front into a wheelie, a hard brake at
// speed lifts the rear into a stoppie (drawn on the model, pivoting on the
// wheel that stays down; the lifted wheel steers or brakes less). A hard hit
// or falling over throws the rider off: the bike then coasts to a stop until
// ResetRider. In a jump the rider keeps the bike level with its flight, so it
// lands on its wheels. With activeControl off the rider's input is ignored and the
// brakes stop it.
class BikeController : public engine::Component {
  TR_COMPONENT(BikeController, engine::Component)
 public:
  engine::Ref<vehicle::WheelCollider> frontWheel, rearWheel;
  // Drawn body, leaned by the full lean angle (the physics leans less) and
  // pitched by wheelies and stoppies.
  engine::Ref<engine::GameObject> leanModel;
  // The rider on the seat; thrown clear of the bike on a crash.
  engine::Ref<engine::GameObject> rider;

  vehicle::VehicleControls controls;  // throttle, brake, steer
  // Sees, and may replace, the controls each step just before the bike uses them.
  std::function<void(vehicle::VehicleControls&)> controlsTap;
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

  float maxWheelieAngle = 28;  // degrees
  float wheelieMaxSpeed = 70;  // km/h: above it the front stays down
  float maxStoppieAngle = 16;  // degrees
  float stoppieMinSpeed = 20;  // km/h
  float trickRate = 45;        // degrees per second up, twice that back down
  float airPitchRate = 4;      // per second: how fast the rider levels the bike in a jump

  // A hit this fast (m/s along the contact normal) against a wall, or
  // `crashHardSpeed` from any side, throws the rider off; so does lying
  // over past `fallOverAngle` degrees of roll or pitch.
  float crashWallSpeed = 9;
  float crashHardSpeed = 16;
  float fallOverAngle = 70;

  float speed() const { return std::abs(forwardSpeed_); }  // km/h
  float forwardSpeed() const { return forwardSpeed_; }     // km/h, negative backing up
  float lean() const { return lean_; }                     // degrees, right positive
  float wheelie() const { return wheelie_; }               // degrees, front up
  float stoppie() const { return stoppie_; }               // degrees, rear up
  bool riderFallen() const { return fallen_; }
  int crashes() const { return crashes_; }  // riders thrown off since the bike was made
  engine::Rigidbody* rigidbody() const { return body_.Get(); }
  void SetActiveControl(bool on) { activeControl = on; }
  // Throws the rider off now.
  void Crash();
  // Puts the rider back on the seat, the tricks and lean level.
  void ResetRider();

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  friend struct BikeSnapshotAccess;
  bool EnsureSetup();
  void Balance(float dt, float steer);
  void UpdateTricks(float dt, float throttle, float brake);
  void AirControl();
  void CheckFallOver(float dt);
  void MoveFallenRider(float dt);
  void PoseModel();

  engine::Ref<engine::Rigidbody> body_;
  bool setup_ = false;
  float forwardSpeed_ = 0;
  float lean_ = 0;
  float wheelAngle_ = 0;
  float wheelie_ = 0;
  float stoppie_ = 0;
  float overTime_ = 0;
  bool fallen_ = false;
  int crashes_ = 0;
  engine::Ref<engine::GameObject> riderSeat_;  // the rider's parent while seated
  engine::Vector3 riderLocal_{0, 0, 0};
  engine::Quaternion riderLocalRotation_{1, 0, 0, 0};
  engine::Vector3 riderVelocity_{0, 0, 0};
  engine::Vector3 riderSpin_{0, 0, 0};
  bool riderResting_ = false;
};

}  // namespace bike
