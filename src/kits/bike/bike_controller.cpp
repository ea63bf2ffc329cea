/*
 * Turns the rider's controls into wheel torques, a steering angle and a balancing spin on the
 * rigidbody, once per physics step. The order inside FixedUpdate matters: the speed measured first
 * feeds the tricks, the steering limit and the drive, and the trick angles then weaken steering
 * and rear braking. LateUpdate only poses the drawn model from the angles those steps left.
 */
#include "kits/bike/bike_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace bike {

using engine::Quaternion;
using engine::Vector3;

TR_DEFINE_COMPONENT(BikeController) {
  ops.Add("SetActiveControl", &BikeController::SetActiveControl);
  ops.Add("Crash", &BikeController::Crash);
  ops.Add("ResetRider", &BikeController::ResetRider);
}

void BikeController::Awake() {
  EnsureSetup();
}

// Searches once; later calls only report whether a body was found then. Missing wheels are logged
// yet still return true, so code using a wheel checks it for null.
bool BikeController::EnsureSetup() {
  if (setup_) return body_.Get() != nullptr;
  setup_ = true;
  body_ = GetComponent<engine::Rigidbody>();
  if (!body_) {
    engine::Log::Errorf("BikeController on '{}': no Rigidbody", gameObject().name);
    return false;
  }
  body_->SetCanSleep(false);
  if (!frontWheel || !rearWheel) {
    const Quaternion inv = glm::inverse(transform().Rotation());
    for (auto* w : gameObject().GetComponentsInChildren<vehicle::WheelCollider>(true)) {
      // Measured in the bike's own axes, so it holds whichever way the bike faces. Wheels already
      // assigned are kept, and the first match on each side wins.
      const bool front = (inv * (w->transform().Position() - transform().Position())).z >= 0;
      if (front && !frontWheel) frontWheel = w;
      if (!front && !rearWheel) rearWheel = w;
    }
  }
  if (!frontWheel || !rearWheel)
    engine::Log::Errorf("BikeController on '{}': needs a front and a rear wheel",
                        gameObject().name);
  if (engine::GameObject* r = rider.Get()) {
    riderSeat_ = r->Parent();
    riderLocal_ = r->transform.localPosition;
    riderLocalRotation_ = r->transform.localRotation;
  }
  return true;
}

void BikeController::FixedUpdate() {
  if (!EnsureSetup() || body_->isKinematic()) return;
  // Must run before the controls are read below, so that a replacement takes effect in this same
  // step.
  if (controlsTap) controlsTap(controls);
  const float dt = engine::Time::fixedDeltaTime();
  const Vector3 fwd = body_->rotation() * engine::kForward;
  forwardSpeed_ = glm::dot(body_->velocity(), fwd) * 3.6f;

  // A thrown rider leaves the bike rolling free, brakes off.
  float throttle = 0, brake = fallen_ ? 0 : 1, steer = 0;
  if (activeControl && !fallen_) {
    throttle = engine::Clamp01(controls.throttle);
    brake = engine::Clamp01(controls.brake);
    steer = std::clamp(controls.steer, -1.0f, 1.0f);
  }
  // At a maxspeed of 120 the band is 3.6 km/h: drive is full up to 116.4 and fades to zero at 120,
  // while wheelies need less than 112.8.
  const float band = std::max(2.0f, maxspeed * 0.03f);
  // Only a pull still gaining speed lifts the front.
  UpdateTricks(dt, maxspeed - speed() > 2 * band ? throttle : 0, brake);
  const float t = engine::Clamp01(speed() / std::max(highSpeedSteerAngleAtSpeed, 1.0f));
  const float limit = engine::Lerp(steerAngle, highSpeedSteerAngle, t);
  // The front wheel in the air steers nothing.
  const float grip = 1 - engine::Clamp01(wheelie_ / std::max(maxWheelieAngle, 1.0f));
  wheelAngle_ = engine::MoveTowards(wheelAngle_, steer * limit * grip, 120 * dt);
  // The limit shrinks as speed rises, and can do so faster than the eased angle follows.
  wheelAngle_ = std::clamp(wheelAngle_, -limit, limit);
  const float drive = engineTorque * throttle * engine::Clamp01((maxspeed - speed()) / band);
  // In a stoppie the front carries the braking.
  const float rearShare = stoppie_ > 1 ? 0.3f : 1;
  if (auto* f = frontWheel.Get()) {
    f->steerAngle = wheelAngle_;
    f->motorTorque = 0;
    f->brakeTorque = brake * brakeTorque;
  }
  if (auto* r = rearWheel.Get()) {
    r->motorTorque = brake > 0.05f ? 0 : drive;
    r->brakeTorque = brake * brakeTorque * rearShare;
  }
  if (fallen_) {
    MoveFallenRider(dt);
    lean_ = engine::MoveTowards(lean_, 0, 90 * dt);
  }
  Balance(dt, steer);
  AirControl();
  CheckFallOver(dt);
}

void BikeController::Balance(float dt, float steer) {
  engine::Rigidbody& rb = *body_;
  const Quaternion q = rb.rotation();
  const Vector3 fwd = q * engine::kForward;
  const Vector3 right = q * engine::kRight;
  // Lean into the turn, more the faster the bike goes.
  lean_ =
      engine::MoveTowards(lean_, steer * maxLeanAngle * engine::Clamp01(speed() / 25.0f), 90 * dt);
  // Full steer at 25 km/h or more gives 35 degrees of lean, of which the body takes 12.25;
  // PoseModel draws the rest.
  const float wanted = glm::radians(lean_ * physicalLean);
  const float roll = -std::asin(std::clamp(right.y, -1.0f, 1.0f));  // right positive
  // Turning about +Z raises +X: a positive spin about forward rolls left.
  const float rollRate = -glm::dot(rb.angularVelocity(), fwd);
  const float wantedRate = (wanted - roll) * balanceRate;
  // Adding only the difference brings the roll rate to wantedRate in one step, whatever the mass,
  // and leaves pitch and yaw spin alone.
  rb.AddTorque(fwd * -(wantedRate - rollRate), engine::ForceMode::VelocityChange);
}

void BikeController::LateUpdate() {
  PoseModel();
}

}  // namespace bike
