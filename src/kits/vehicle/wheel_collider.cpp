#include "kits/vehicle/wheel_collider.h"

#include <algorithm>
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
  spinSpeed_ *= 0.99f;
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
  const Quaternion q = body->rotation();
  const Vector3 up = q * engine::kUp;
  const Vector3 origin = body->position() + q * mount_;
  const float reach = suspensionDistance + radius;
  engine::PhysicsWorld::FastHit ground;
  if (!engine::PhysicsWorld::Current().CastRayFast(origin, origin - up * reach, body, layerMask,
                                                   ground)) {
    Lift(dt);
    return;
  }
  grounded_ = true;
  travel_ = std::clamp(ground.distance - radius, 0.0f, suspensionDistance);
  const float compressed = suspensionDistance - travel_;
  compression_ = suspensionDistance > 0 ? compressed / suspensionDistance : 1;
  const float compressionSpeed = (compressed - lastCompression_) / dt;
  lastCompression_ = compressed;
  float load = spring * compressed + damper * compressionSpeed;
  // A wheel bottoming out takes the whole hit, as a bump stop.
  if (ground.distance < radius) load += spring * 4 * (radius - ground.distance);
  load = std::max(load, 0.0f);

  const Vector3 n = ground.normal;
  const Vector3 contact = ground.point;
  body->AddForceAtPosition(up * (load * dt), contact, engine::ForceMode::Impulse);

  // The wheel's frame on the ground.
  Vector3 fwd = q * (engine::Euler(0, steerAngle, 0) * engine::kForward);
  fwd -= n * glm::dot(fwd, n);
  const float fl = glm::length(fwd);
  if (fl < 1e-4f) return;
  fwd /= fl;
  const Vector3 side = glm::cross(n, fwd);
  const Vector3 at = contact + up * forceAppPointDistance;

  Vector3 v = body->GetPointVelocity(contact);
  if (ground.body) v -= ground.body->GetPointVelocity(contact);
  const float vLong = glm::dot(v, fwd);
  const float vLat = glm::dot(v, side);

  // Ground of the default friction (0.6) gives the tyre its own grip.
  const float mu = std::clamp(ground.friction / 0.6f, 0.0f, 2.0f);
  const float maxLong = std::max(forwardGrip * mu * load * dt, 1e-6f);
  const float maxLat = std::max(sidewaysGrip * mu * load * dt, 1e-6f);

  // Impulses the tyre asks for: all the sideways speed gone, the motor's
  // push, and the brake holding the wheel up to its torque.
  const float latMass = body->EffectiveMass(at, side);
  const float longMass = body->EffectiveMass(at, fwd);
  float jLat = -vLat * latMass;
  float jLong = motorTorque / radius * dt;
  if (brakeTorque > 0) {
    const float brakeLimit = brakeTorque / radius * dt;
    jLong += std::clamp(-vLong * longMass - jLong, -brakeLimit, brakeLimit);
  }
  jLong -= vLong * 0.015f * load * dt / std::max(std::abs(vLong), 1.0f);  // rolling resistance

  float dLong = jLong / maxLong;
  const float dLat = jLat / maxLat;
  if (tractionControl) {
    const float room = std::sqrt(std::max(0.0f, 1.0f - std::min(dLat * dLat, 1.0f)));
    dLong = std::clamp(dLong, -std::max(room, 0.2f), std::max(room, 0.2f));
  }
  const float demand = std::sqrt(dLong * dLong + dLat * dLat);
  float appliedLong = dLong * maxLong;
  const bool locked = jLong * vLong < 0 && std::abs(dLong) > 1;
  if (locked) {
    // A locked wheel slides at the car's speed and its grip pulls against
    // the slide, leaving little to hold it sideways: a locked rear steps out.
    const float slide = std::sqrt(vLong * vLong + vLat * vLat);
    appliedLong = -vLong / std::max(slide, 1e-4f) * maxLong;
    jLat = -vLat / std::max(slide, 1e-4f) * maxLat;
  } else if (demand > 1) {
    appliedLong /= demand;
    jLat = dLat * maxLat / demand;
  }
  const Vector3 impulse = fwd * appliedLong + side * jLat;
  body->AddForceAtPosition(impulse, at, engine::ForceMode::Impulse);
  if (ground.body) ground.body->AddForceAtPosition(-impulse, contact, engine::ForceMode::Impulse);

  // The wheel rolls with the ground, and spins or locks when it slips.
  const float rolling = vLong / radius;
  const float sliding = (jLong - appliedLong) / maxLong;
  spinSpeed_ = brakeTorque > 0 && sliding < -0.5f ? 0 : rolling + std::max(sliding, 0.0f) * 5;
  spinAngle_ = std::fmod(spinAngle_ + spinSpeed_ * dt, kTwoPi);

  hit_.point = contact;
  hit_.normal = n;
  hit_.force = load;
  hit_.forwardSlip = demand > 1 ? (jLong - appliedLong) / std::max(longMass, 1.0f) : 0;
  hit_.sidewaysSlip = vLat;
  hit_.body = ground.body;
}

}  // namespace vehicle
