#include "kits/vehicle/wheel_collider.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace vehicle {

using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;

namespace {
constexpr float kTwoPi = 6.2831853f;
// A free wheel's spin inertia, kg m^2: enough to look right in the air.
constexpr float kSpinInertia = 1.5f;
// A free wheel loses this share of its spin each step.
constexpr float kAirSpinKept = 0.99f;
// The ground friction at which a tyre has exactly its own grip, and the most
// a grippier ground can multiply it by.
constexpr float kDefaultGroundFriction = 0.6f;
constexpr float kMaxGroundGrip = 2.0f;
// How much stiffer than the spring the bump stop is.
constexpr float kBumpStopStiffness = 4.0f;
// Rolling resistance per unit of load, against the rolling direction.
constexpr float kRollingResistance = 0.015f;
// With traction control the motor keeps at least this share of the grip.
constexpr float kMinTractionRoom = 0.2f;
// A braked wheel slipping more than this (share of its grip) locks; a driven
// one spins up this fast per unit of slip.
constexpr float kLockedSlip = -0.5f;
constexpr float kSpinPerSlip = 5.0f;
// Guards against dividing by nothing.
constexpr float kMinGripImpulse = 1e-6f;
constexpr float kMinFrameLength = 1e-4f;
constexpr float kMinSlideSpeed = 1e-4f;

}  // namespace

TR_DEFINE_COMPONENT(WheelCollider) {}

void WheelCollider::FindBody() {
  body_ = gameObject().GetComponentInParent<Rigidbody>();
  if (!body_) return;
  const Vector3 world = transform().Position();
  mount_ = glm::inverse(body_->rotation()) * (world - body_->position());
}

void WheelCollider::OnEnable() {
  FindBody();
  engine::PhysicsWorld::Current().AddStepListener(*this);
  registered_ = true;
}

void WheelCollider::OnDisable() {
  if (registered_)
    if (auto* world = engine::PhysicsWorld::Existing()) world->RemoveStepListener(*this);
  registered_ = false;
  grounded_ = false;
  compression_ = 0;
}

float WheelCollider::rpm() const {
  return spinSpeed_ * 60.0f / kTwoPi;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::GetLocalPose(Vector3& position, Quaternion& rotation) const {
  position = mount_ - engine::kUp * travel_;
  rotation = engine::Euler(0, steerAngle, 0) * glm::angleAxis(spinAngle_, engine::kRight);
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  Vector3 lp;
  Quaternion lq;
  GetLocalPose(lp, lq);
  if (!body_) {
    position = transform().Position();
    rotation = transform().Rotation() * lq;
    return;
  }
  const Quaternion q = body_->rotation();
  position = body_->position() + q * lp;
  rotation = q * lq;
}

void WheelCollider::Lift(float dt) {
  grounded_ = false;
  travel_ = suspensionDistance;
  compression_ = lastCompression_ = 0;
  // In the air the motor spins the wheel up and the brake stops it.
  spinSpeed_ += motorTorque / kSpinInertia * dt;
  if (brakeTorque > 0) spinSpeed_ = 0;
  spinSpeed_ *= kAirSpinKept;
  spinAngle_ = std::fmod(spinAngle_ + spinSpeed_ * dt, kTwoPi);
}

void WheelCollider::OnPhysicsStep(float dt) {
  Rigidbody* body = body_.Get();
  if (!body || body->isKinematic() || !isActiveAndEnabled()) {
    grounded_ = false;
    return;
  }
  if (body->IsSleeping()) {
    if (motorTorque == 0) return;
    body->WakeUp();
  }
  Vector3 at;
  Quaternion q;
  body->GetPose(at, q);
  const Vector3 up = q * engine::kUp;
  const Vector3 origin = at + q * mount_;
  engine::PhysicsWorld::FastHit ground;
  if (!engine::PhysicsWorld::Current().CastRayFast(
          origin, origin - up * (suspensionDistance + radius), body, layerMask, ground)) {
    Lift(dt);
    return;
  }
  grounded_ = true;
  const float load = Suspension(*body, up, ground, dt);
  TyreFrame frame;
  if (!FindTyreFrame(q, ground, up, frame)) return;
  const TyreSlip slip = Friction(*body, ground, frame, load, dt);
  SpinWheel(slip, dt);
  RememberHit(ground, load, slip);
}

// The spring-damper pushes the body up along its own axis at the contact.
float WheelCollider::Suspension(Rigidbody& body, const Vector3& up,
                                const engine::PhysicsWorld::FastHit& ground, float dt) {
  travel_ = std::clamp(ground.distance - radius, 0.0f, suspensionDistance);
  const float compressed = suspensionDistance - travel_;
  compression_ = suspensionDistance > 0 ? compressed / suspensionDistance : 1;
  const float compressionSpeed = (compressed - lastCompression_) / dt;
  lastCompression_ = compressed;
  float load = spring * compressed + damper * compressionSpeed;
  // A wheel bottoming out takes the whole hit, as a bump stop.
  if (ground.distance < radius) load += spring * kBumpStopStiffness * (radius - ground.distance);
  load = std::max(load, 0.0f);
  body.AddForceAtPosition(up * (load * dt), ground.point, engine::ForceMode::Impulse);
  return load;
}

// The wheel's rolling and sideways directions on the ground's plane.
bool WheelCollider::FindTyreFrame(const Quaternion& bodyRotation,
                                  const engine::PhysicsWorld::FastHit& ground, const Vector3& up,
                                  TyreFrame& frame) const {
  const Vector3 n = ground.normal;
  Vector3 fwd = bodyRotation * SteeredForward();
  fwd -= n * glm::dot(fwd, n);
  const float fl = glm::length(fwd);
  if (fl < kMinFrameLength) return false;
  frame.forward = fwd / fl;
  frame.side = glm::cross(n, frame.forward);
  frame.forceAt = ground.point + up * forceAppPointDistance;
  return true;
}

const Vector3& WheelCollider::SteeredForward() const {
  const auto bits = std::bit_cast<uint32_t>(steerAngle);
  if (!steeredKnown_ || bits != steeredFor_) {
    steeredFor_ = bits;
    steeredKnown_ = true;
    steeredForward_ = engine::Euler(0, steerAngle, 0) * engine::kForward;
  }
  return steeredForward_;
}

// Grip inside a friction circle: the sideways speed taken out, the motor's
// push and the brake's hold, all limited by grip x load.
WheelCollider::TyreSlip WheelCollider::Friction(Rigidbody& body,
                                                const engine::PhysicsWorld::FastHit& ground,
                                                const TyreFrame& frame, float load, float dt) {
  const Vector3 contact = ground.point;
  Rigidbody* groundBody = ground.body;
  Vector3 v = body.GetPointVelocity(contact);
  if (groundBody) v -= groundBody->GetPointVelocity(contact);
  TyreSlip slip;
  slip.vLong = glm::dot(v, frame.forward);
  slip.vLat = glm::dot(v, frame.side);
  const float vLong = slip.vLong, vLat = slip.vLat;

  // Ground of the default friction gives the tyre its own grip.
  const float mu = std::clamp(ground.friction / kDefaultGroundFriction, 0.0f, kMaxGroundGrip);
  slip.maxLong = std::max(forwardGrip * mu * load * dt, kMinGripImpulse);
  const float maxLat = std::max(sidewaysGrip * mu * load * dt, kMinGripImpulse);

  // Impulses the tyre asks for: all the sideways speed gone, the motor's
  // push, and the brake holding the wheel up to its torque.
  const float latMass = body.EffectiveMass(frame.forceAt, frame.side);
  slip.longMass = body.EffectiveMass(frame.forceAt, frame.forward);
  float jLat = -vLat * latMass;
  float jLong = motorTorque / radius * dt;
  if (brakeTorque > 0) {
    const float brakeLimit = brakeTorque / radius * dt;
    jLong += std::clamp(-vLong * slip.longMass - jLong, -brakeLimit, brakeLimit);
  }
  jLong -= vLong * kRollingResistance * load * dt / std::max(std::abs(vLong), 1.0f);

  float dLong = jLong / slip.maxLong;
  const float dLat = jLat / maxLat;
  if (tractionControl) {
    const float room = std::sqrt(std::max(0.0f, 1.0f - std::min(dLat * dLat, 1.0f)));
    dLong = std::clamp(dLong, -std::max(room, kMinTractionRoom), std::max(room, kMinTractionRoom));
  }
  slip.demand = std::sqrt(dLong * dLong + dLat * dLat);
  float appliedLong = dLong * slip.maxLong;
  const bool locked = jLong * vLong < 0 && std::abs(dLong) > 1;
  if (locked) {
    // A locked wheel slides at the car's speed and its grip pulls against
    // the slide, leaving little to hold it sideways: a locked rear steps out.
    const float slide = std::sqrt(vLong * vLong + vLat * vLat);
    appliedLong = -vLong / std::max(slide, kMinSlideSpeed) * slip.maxLong;
    jLat = -vLat / std::max(slide, kMinSlideSpeed) * maxLat;
  } else if (slip.demand > 1) {
    appliedLong /= slip.demand;
    jLat = dLat * maxLat / slip.demand;
  }
  const Vector3 impulse = frame.forward * appliedLong + frame.side * jLat;
  body.AddForceAtPosition(impulse, frame.forceAt, engine::ForceMode::Impulse);
  if (groundBody) groundBody->AddForceAtPosition(-impulse, contact, engine::ForceMode::Impulse);
  slip.unmetLong = jLong - appliedLong;
  return slip;
}

// The wheel rolls with the ground, and spins or locks when it slips.
void WheelCollider::SpinWheel(const TyreSlip& slip, float dt) {
  const float rolling = slip.vLong / radius;
  const float sliding = slip.unmetLong / slip.maxLong;
  spinSpeed_ = brakeTorque > 0 && sliding < kLockedSlip
                   ? 0
                   : rolling + std::max(sliding, 0.0f) * kSpinPerSlip;
  spinAngle_ = std::fmod(spinAngle_ + spinSpeed_ * dt, kTwoPi);
}

void WheelCollider::RememberHit(const engine::PhysicsWorld::FastHit& ground, float load,
                                const TyreSlip& slip) {
  hit_.point = ground.point;
  hit_.normal = ground.normal;
  hit_.force = load;
  hit_.forwardSlip = slip.demand > 1 ? slip.unmetLong / std::max(slip.longMass, 1.0f) : 0;
  hit_.sidewaysSlip = slip.vLat;
  hit_.body = ground.body ? engine::Ref<Rigidbody>(*ground.body) : engine::Ref<Rigidbody>();
}

}  // namespace vehicle
