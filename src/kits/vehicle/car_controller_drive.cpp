// The car's engine, gearbox, brakes, steering and driving helpers, worked
// out every physics step.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"

namespace vehicle {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kKmh = 3.6f;
// Wheel torque per engine torque in top gear; lower gears multiply it by the
// square root of how much shorter they are.
constexpr float kTopGearRatio = 3.2f;
// The top gear reaches the speed cap short of the maximum engine speed.
constexpr float kGearingHeadroom = 1.15f;
constexpr float kShiftTime = 0.15f;
}  // namespace

float CarController::SteerLimit() const {
  if (highspeedsteerAngleAtspeed <= 0) return highspeedsteerAngle;
  const float high = highspeedsteerAngle * preset_.highSpeedSteerFactor;
  const float t = engine::Clamp01(speed() / highspeedsteerAngleAtspeed);
  // With the defaults and a factor of 1, the limit falls from 40 degrees at rest to 27.5 at 50
  // km/h and 15 from 100 on. Capping the high-speed angle keeps the limit from widening with
  // speed.
  return std::min(steerAngle, engine::Lerp(steerAngle, std::min(high, steerAngle), t));
}

void CarController::UpdateGearing() {
  const int gears = std::max(1, totalGears);
  const float top = std::max(maxspeed, 10.0f) * kGearingHeadroom;
  // Rebuilt when the gear count or speed cap changes. Defaults give 200 * 1.15 = 230 km/h over 6
  // gears, about 38 per gear. Clamping gear_ afterwards keeps it a valid index for ShiftGears.
  if (gears == gearsFor_ && top == gearingFor_) return;
  gearsFor_ = gears;
  gearingFor_ = top;
  gearTopSpeed_.resize(static_cast<size_t>(gears));
  for (int g = 0; g < gears; ++g) gearTopSpeed_[static_cast<size_t>(g)] = top * (g + 1) / gears;
  gear_ = std::clamp(gear_, 0, gears - 1);
}

// Share of peak torque at an engine speed: 0.65 at the minimum, 1 at the peak, 0.7 just short of
// the maximum. With the defaults 2750 rpm gives 0.825. The minimum must not exceed the maximum, or
// std::clamp has no valid range.
float CarController::TorqueCurve(float rpm) const {
  const float lo = minEngineRPM, peak = std::clamp(maxEngineTorqueAtRPM, lo, maxEngineRPM);
  const float hi = std::max(maxEngineRPM, lo + 1);
  if (rpm >= hi) return 0;  // the limiter
  if (rpm <= peak) return 0.65f + 0.35f * engine::Clamp01((rpm - lo) / std::max(peak - lo, 1.0f));
  return 1.0f - 0.3f * engine::Clamp01((rpm - peak) / std::max(hi - peak, 1.0f));
}

void CarController::FixedUpdate() {
  if (!EnsureSetup() || body_->isKinematic()) return;
  if (controlsTap) controlsTap(controls);
  const float dt = engine::Time::fixedDeltaTime();
  UpdateGearing();
  // Nothing below moves the body, so its pose is read once.
  const Quaternion q = body_->rotation();
  const Vector3 fwd = q * engine::kForward;
  forwardSpeed_ = glm::dot(body_->velocity(), fwd) * kKmh;

  // These stand when the driver has no control: full brake, nothing else.
  float throttle = 0, brake = 1, steer = 0, handbrake = 0;
  if (canControl) {
    throttle = engine::Clamp01(controls.throttle);
    brake = engine::Clamp01(controls.brake);
    steer = std::clamp(controls.steer, -1.0f, 1.0f);
    handbrake = engine::Clamp01(controls.handbrake);
  }
  // The calls depend on their order: Drive reads the nitro flag, gear and shift timer set before
  // it, and ApplyHelpers the new wheel angle. ShiftGears sees reversing_ as the last step's Drive
  // left it.
  UpdateNitro(canControl && useNOS && controls.nitro > 0);
  Steer(dt, steer, q);
  ShiftGears(dt);
  Drive(dt, throttle, brake, handbrake);
  ApplyHelpers(dt, q);
  ApplyAero(q);
  DetectDrift();
}

void CarController::Steer(float dt, float input, const Quaternion& bodyRotation) {
  float target = input * SteerLimit();
  // Counter-steer: point the front wheels along the slide.
  if (preset_.counterSteering > 0 && speed() > driftMinimumSpeed) {
    const Vector3 v = body_->velocity();
    const Vector3 local = glm::inverse(bodyRotation) * v;
    // At a crawl or backing up the slide angle would swing wildly. Sliding 3 m/s right at 10 m/s
    // forward gives about 17 degrees, so the wheels turn right.
    if (local.z > 1) {
      const float slip = glm::degrees(std::atan2(local.x, local.z));
      target += slip * preset_.counterSteering;
    }
  }
  // Counter-steer may use the whole lock; the driver only what the speed allows.
  const float lock = preset_.counterSteering > 0 ? steerAngle : SteerLimit();
  target = std::clamp(target, -lock, lock);
  // Clamped again because a limit that shrinks with speed can leave the old angle outside it.
  wheelAngle_ = std::clamp(engine::MoveTowards(wheelAngle_, target, steerSpeed * dt), -lock, lock);
  for (int i : {kFrontLeft, kFrontRight})
    if (WheelCollider* w = wheelColliders[i].Get()) w->steerAngle = wheelAngle_;
}

void CarController::ShiftGears(float dt) {
  if (shiftTimer_ > 0) shiftTimer_ -= dt;
  const int last = static_cast<int>(gearTopSpeed_.size()) - 1;
  const float s = speed();
  // The gap between the two thresholds stops hunting: with the defaults, first gear shifts up
  // above about 36 km/h and second drops back below about 27.
  if (!reversing_ && gear_ < last && s > gearTopSpeed_[static_cast<size_t>(gear_)] * 0.93f) {
    ++gear_;
    shiftTimer_ = kShiftTime;
  } else if (gear_ > 0 && s < gearTopSpeed_[static_cast<size_t>(gear_ - 1)] * 0.7f) {
    --gear_;
  }
  const float fraction = engine::Clamp01(s / gearTopSpeed_[static_cast<size_t>(gear_)]);
  engineRPM_ = minEngineRPM + (maxEngineRPM - minEngineRPM) * fraction;
}

// Sets motor and brake torque on the wheels. reversing_ keeps its value between the two tests:
// braking at 2 km/h forward neither starts reversing nor ends it.
void CarController::Drive(float dt, float throttle, float brake, float handbrake) {
  (void)dt;
  // At a standstill the brake pedal backs the car up.
  if (canControl && brake > 0.1f && throttle < 0.1f && forwardSpeed_ < 1.0f)
    reversing_ = true;
  else if (throttle > 0.1f || brake < 0.1f || forwardSpeed_ > 3.0f)
    reversing_ = false;

  float total = 0;  // wheel torque for the whole car
  float braking = brake * brakeTorque;
  if (reversing_) {
    braking = 0;
    const float room = engine::Clamp01((maxReverseSpeed + forwardSpeed_) / 5.0f);
    total = -reverseTorque * brake * room;
  } else if (shiftTimer_ <= 0) {
    const float band = std::max(2.0f, maxspeed * 0.02f);
    // At a cap of 200 the band is 4 km/h, so 198 leaves half the torque and 200 none.
    const float limiter = engine::Clamp01((maxspeed - speed()) / band);
    const float ratio =
        kTopGearRatio * std::sqrt(static_cast<float>(gearTopSpeed_.size()) / (gear_ + 1));
    const float boost = nitro_ ? nitroTorqueMultiplier : 1.0f;
    total = maxEngineTorque * TorqueCurve(engineRPM_) * throttle * ratio * boost * limiter;
  }

  const bool front = driveType != DriveType::RWD;
  const bool rear = driveType != DriveType::FWD;
  const float share = total / ((front ? 2.0f : 0.0f) + (rear ? 2.0f : 0.0f));
  for (int i = 0; i < 4; ++i) {
    WheelCollider* w = wheelColliders[i].Get();
    if (!w) continue;
    const bool isRear = i >= kRearLeft;
    w->motorTorque = (isRear ? rear : front) ? share : 0.0f;
    w->brakeTorque = braking;
    if (isRear && handbrake > 0) {
      // The stronger brake wins and they do not add: a full pedal of 2500 against half the
      // handbrake, 3000, gives 3000.
      w->brakeTorque = std::max(w->brakeTorque, handbrake * handbrakeTorque);
      w->motorTorque = 0;
    }
  }
}

void CarController::ApplyHelpers(float dt, const Quaternion& q) {
  if (groundedWheels() < 3) return;
  engine::Rigidbody& rb = *body_;
  const Vector3 up = q * engine::kUp;
  const Vector3 fwd = q * engine::kForward;
  const Vector3 right = q * engine::kRight;
  if (preset_.steeringHelper > 0) {
    const float lateral = glm::dot(rb.velocity(), right);
    // Share of the sideways speed removed this step: a helper of 0.5 over 0.02 s takes 4 percent.
    // The limit of 1 keeps a long step from pushing the car the other way.
    const float k = engine::Clamp01(preset_.steeringHelper * 4 * dt);
    rb.AddForce(-right * (lateral * k), engine::ForceMode::VelocityChange);
  }
  if (preset_.stabilityHelper > 0) {
    const float v = glm::dot(rb.velocity(), fwd);
    // The turn the steering asks for, no tighter than the tyres can hold.
    const float grip = 9.81f * std::max(preset_.frontGrip, 0.1f);
    const float most = grip / std::max(std::abs(v), 1.0f);
    // Turn rate of a car rolling without slip, v * tan(angle) / wheelbase: 20 m/s at 10 degrees
    // with 2.5 m asks for 1.41 rad/s, held to 9.81 / 20 = 0.49 at a grip of 1.
    const float wanted =
        std::clamp(v * std::tan(glm::radians(wheelAngle_)) / wheelbase_, -most, most);
    const float yaw = glm::dot(rb.angularVelocity(), up);
    const float k = engine::Clamp01(preset_.stabilityHelper * 6 * dt);
    rb.AddTorque(up * ((wanted - yaw) * k), engine::ForceMode::VelocityChange);
  }
}

void CarController::ApplyAero(const Quaternion& bodyRotation) {
  engine::Rigidbody& rb = *body_;
  const Vector3 v = rb.velocity();
  const float s = glm::length(v);
  if (s < 0.1f) return;
  rb.AddForce(-v * (aerodynamicDrag * s));
  if (groundedWheels() > 0) rb.AddForce(-(bodyRotation * engine::kUp) * (downforce * s * s));
}

void CarController::DetectDrift() {
  float lateral = 0;
  int n = 0;
  for (int i : {kRearLeft, kRearRight})
    if (const WheelCollider* w = wheelColliders[i].Get()) {
      WheelHit hit;
      if (w->GetGroundHit(hit)) {
        // Signed, so wheels slipping opposite ways cancel out; wheels off the ground are not
        // counted.
        lateral += hit.sidewaysSlip;
        ++n;
      }
    }
  if (n == 0 || speed() < driftMinimumSpeed) {
    drifting_ = false;
    driftAngle_ = 0;
    return;
  }
  lateral /= n;
  // Back to m/s to match the slip: 3 sideways at 36 km/h gives atan(3 / 10), about 17 degrees,
  // over the default threshold of 12.
  const float along = std::max(std::abs(forwardSpeed_) / kKmh, 0.1f);
  driftAngle_ = glm::degrees(std::atan2(std::abs(lateral), along));
  drifting_ = driftAngle_ > driftAngleThreshold;
}

}  // namespace vehicle
