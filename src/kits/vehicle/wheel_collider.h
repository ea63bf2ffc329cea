#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_world.h"

namespace engine {
class Rigidbody;
}

namespace vehicle {

// Where a wheel touches the ground.
struct WheelHit {
  engine::Vector3 point{0, 0, 0};
  engine::Vector3 normal{0, 1, 0};
  float force = 0;                      // suspension load, newtons
  float forwardSlip = 0;                // rolling-direction speed the tyre could not hold, m/s
  float sidewaysSlip = 0;               // sideways speed at the contact, m/s (right positive)
  engine::Ref<engine::Rigidbody> body;  // the ground's body, if it has one
};

// A raycast wheel on the nearest Rigidbody above it. Its object's position
// is the top of the suspension; a ray along the body's down axis finds the
// ground within suspensionDistance + radius. Each physics step it pushes the
// body with a spring-damper suspension and with tyre grip inside a friction
// circle (grip x suspension load), driven by motorTorque and slowed by
// brakeTorque, which its car sets. Switching the object off lifts the wheel.
class WheelCollider : public engine::Component, public engine::PhysicsStepListener {
  TR_COMPONENT(WheelCollider, engine::Component)
 public:
  float radius = 0.34f;
  float suspensionDistance = 0.2f;  // travel, metres
  float spring = 35000;             // newtons per metre of compression
  float damper = 4000;              // newton seconds per metre
  float forwardGrip = 1.0f;         // friction coefficient along the wheel
  float sidewaysGrip = 1.0f;        // and across it
  // Tyre forces act this far above the contact, toward the centre of mass,
  // which keeps a grippy car from rolling over in turns.
  float forceAppPointDistance = 0.25f;
  // Driving force never takes grip the wheel needs sideways (no wheelspin).
  bool tractionControl = false;
  int layerMask = engine::kAllLayers;

  // Set by the car every step.
  float motorTorque = 0;  // newton metres, positive drives forward
  float brakeTorque = 0;  // newton metres
  float steerAngle = 0;   // degrees, positive turns right

  bool isGrounded() const { return grounded_; }
  float rpm() const;
  // 0 fully extended .. 1 fully compressed.
  float compression() const { return compression_; }
  bool GetGroundHit(WheelHit& hit) const;
  // Where the wheel's centre is and how it is turned (steer and spin).
  void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const;
  // The same in the body object's own space.
  void GetLocalPose(engine::Vector3& position, engine::Quaternion& rotation) const;
  engine::Rigidbody* attachedRigidbody() const { return body_.Get(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep(float dt) override;

 private:
  friend struct VehicleSnapshotAccess;  // a replay puts the car back exactly
  // The wheel's directions on the ground and where its tyre forces act.
  struct TyreFrame {
    engine::Vector3 forward, side, forceAt;
  };
  // What the tyre did this step.
  struct TyreSlip {
    float vLong = 0, vLat = 0;  // contact speed along and across the wheel, m/s
    float maxLong = 0;          // the most grip along the wheel, newton seconds
    float longMass = 0;         // the mass a push along the wheel meets
    float unmetLong = 0;        // the impulse along the wheel the grip could not give
    float demand = 0;           // grip asked for, as a share of the friction circle
  };
  void Lift(float dt);
  void FindBody();
  float Suspension(engine::Rigidbody& body, const engine::Vector3& up,
                   const engine::PhysicsWorld::FastHit& ground, float dt);
  bool FindTyreFrame(const engine::Quaternion& bodyRotation,
                     const engine::PhysicsWorld::FastHit& ground, const engine::Vector3& up,
                     TyreFrame& frame) const;
  TyreSlip Friction(engine::Rigidbody& body, const engine::PhysicsWorld::FastHit& ground,
                    const TyreFrame& frame, float load, float dt);
  void SpinWheel(const TyreSlip& slip, float dt);
  // The steered wheel's forward direction in the body's frame.
  const engine::Vector3& SteeredForward() const;
  void RememberHit(const engine::PhysicsWorld::FastHit& ground, float load, const TyreSlip& slip);

  engine::Ref<engine::Rigidbody> body_;
  engine::Vector3 mount_{0, 0, 0};  // in the body object's space
  bool registered_ = false;
  bool grounded_ = false;
  float travel_ = 0;  // how far the wheel hangs below the mount
  float compression_ = 0;
  float lastCompression_ = 0;
  float spinSpeed_ = 0;  // radians per second
  float spinAngle_ = 0;  // radians
  WheelHit hit_;
  // SteeredForward for the angle of these bits (most steps it stays the same).
  mutable uint32_t steeredFor_ = 0;
  mutable bool steeredKnown_ = false;
  mutable engine::Vector3 steeredForward_{0, 0, 1};
};

}  // namespace vehicle
