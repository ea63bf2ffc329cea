#include "kits/vehicle/driving_assists.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace vehicle {
namespace {

// The edge brake looks as far ahead as the car needs to stop: a moment to
// react, then braking at a deceleration every car of the game reaches on
// tarmac (they do about 10 m/s^2 at full brake).
constexpr float kReactSeconds = 0.2f;
constexpr float kSureDeceleration = 7.0f;  // m/s^2
constexpr float kMinLookAhead = 4.0f;      // past the front of the car
constexpr float kMaxLookAhead = 80.0f;
constexpr float kProbeHeight = 1.5f;  // above the car's origin
constexpr float kProbeDepth = 6.0f;   // below it: deeper than this is a drop
constexpr float kMinSpeed = 0.5f;     // m/s; below it the heading is unknown
constexpr float kEdgeBrake = 1.0f;
constexpr float kAirborneClimb = 3.0f;  // m/s up or down

float Clamp(float v, float lo, float hi) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : hi;
}

}  // namespace

DrivingAssists& DrivingAssists::Current() {
  return engine::Engine::Current().Get<DrivingAssists>();
}

void DrivingAssists::SetAutoAccelerate(bool on) {
  if (on == autoAccelerate_) return;
  autoAccelerate_ = on;
  ++revision_;
}

void DrivingAssists::SetEdgeBrake(bool on) {
  if (on == edgeBrake_) return;
  edgeBrake_ = on;
  ++revision_;
}

void DrivingAssists::SetSteerRate(float rate) {
  const float r = Clamp(rate, kMinSteerRate, kInstantSteer);
  if (r == steerRate_) return;
  steerRate_ = r;
  ++revision_;
}

void DrivingAssists::SetReturnRate(float rate) {
  const float r = Clamp(rate, kMinSteerRate, kInstantSteer);
  if (r == returnRate_) return;
  returnRate_ = r;
  ++revision_;
}

void DrivingAssists::ResetToDefaults() {
  // The count goes on, so a keeper that saved before sees the change.
  const uint64_t next = revision_ + 1;
  *this = DrivingAssists();
  revision_ = next;
}

// ---- AssistedInput ---------------------------------------------------------------

VehicleControls AssistedInput::Apply(VehicleControls c, bool analogueSteer,
                                     const engine::GameObject& vehicle, float dt) {
  const DrivingAssists& assists = DrivingAssists::Current();
  c.steer = analogueSteer ? (steer_ = c.steer) : SmoothSteer(c.steer, dt);
  if (assists.autoAccelerate() && c.brake <= 0) c.throttle = 1;
  edgeBraking_ = assists.edgeBrake() && EdgeAhead(vehicle);
  if (edgeBraking_) {
    c.throttle = 0;
    c.nitro = 0;
    c.brake = std::max(c.brake, kEdgeBrake);
  }
  return c;
}

float AssistedInput::SmoothSteer(float target, float dt) {
  const DrivingAssists& assists = DrivingAssists::Current();
  // Turning further the same way goes at the steer rate; coming back, or
  // crossing over, at the return rate.
  const bool further = target != 0 && (steer_ == 0 || (target > 0) == (steer_ > 0)) &&
                       std::abs(target) >= std::abs(steer_);
  const float rate = further ? assists.steerRate() : assists.returnRate();
  if (rate >= DrivingAssists::kInstantSteer) return steer_ = target;
  const float step = rate * std::max(dt, 0.0f);
  steer_ = target > steer_ ? std::min(target, steer_ + step) : std::max(target, steer_ - step);
  return steer_;
}

bool AssistedInput::EdgeAhead(const engine::GameObject& vehicle) {
  const auto* body = vehicle.GetComponent<engine::Rigidbody>();
  if (!body) return false;
  engine::Vector3 v = body->velocity();
  // Rising or falling fast: in the air there is no edge to keep to.
  if (std::abs(v.y) > kAirborneClimb) return false;
  v.y = 0;
  const float speed = glm::length(v);
  if (speed < kMinSpeed) return false;
  const engine::Vector3 at = vehicle.transform.Position();
  const engine::Vector3 down{0, -1, 0};
  const float stopping = speed * kReactSeconds + speed * speed / (2 * kSureDeceleration);
  const float ahead = std::clamp(stopping, kMinLookAhead, kMaxLookAhead);
  const engine::Vector3 probe = at + v / speed * ahead + engine::Vector3{0, kProbeHeight, 0};
  return !engine::Physics::Raycast(probe, down, kProbeHeight + kProbeDepth);
}

}  // namespace vehicle
