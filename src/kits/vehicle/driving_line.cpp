/*
 * Works out steering and pedals for following a route. The free functions depend only on their
 * arguments, while Overtake and Unstick keep timers between calls, so an instance serves a single
 * car. Overtake moves the aim and may lower the wanted speed, so it has to run before SteerToward
 * and Pedals; Unstick reads the throttle and steering they produce, so it comes after them.
 */
#include "kits/vehicle/driving_line.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"

namespace vehicle::driving_line {

using engine::Vector3;

bool Passed(const Vector3& point, const Vector3& position, const Vector3& forward,
            float passRadius) {
  Vector3 to = point - position;
  to.y = 0;
  const float d = glm::length(to);
  // A car that missed the point still passes it once it lies behind and within three radii, so it
  // need not turn back.
  return d < passRadius || (glm::dot(to, forward) < 0 && d < passRadius * 3);
}

Vector3 CornerAim(const Vector3& point, const Vector3& next, const Vector3& position,
                  float passRadius) {
  const float near = glm::length(point - position);
  // The aim is the point itself from three radii out, and halfway to the next one on reaching it.
  const float blend = engine::Clamp01(1.0f - near / (passRadius * 3));
  return point + (next - point) * (blend * 0.5f);
}

float ApproachSpeed(float targetKmh, float distance, float passRadius, float deceleration) {
  const float v = targetKmh / 3.6f;
  const float room = std::max(distance - passRadius, 0.0f);
  // From v² = u² + 2as: a 36 km/h target (10 m/s), deceleration 6 and 25 m of room give sqrt(100 +
  // 300) = 20 m/s, or 72 km/h.
  return std::sqrt(v * v + 2 * deceleration * room) * 3.6f;
}

float SteerToward(const CarController& car, const Vector3& aim) {
  const engine::Transform& t = car.transform();
  return SteerToward(car, aim, t.Position(), t.Rotation());
}

float SteerToward(const CarController& car, const Vector3& aim, const Vector3& position,
                  const engine::Quaternion& rotation) {
  const Vector3 local = glm::inverse(rotation) * (aim - position);
  const float angle = glm::degrees(std::atan2(local.x, std::max(local.z, 0.01f)));
  const float limit = std::max(car.SteerLimit(), 1.0f);
  // An aim 15 degrees to the right with a steer limit of 30 gives 0.5.
  return std::clamp(local.z > 0 ? angle / limit : (local.x >= 0 ? 1.0f : -1.0f), -1.0f, 1.0f);
}

float CorneringCap(float wantedKmh, float maximumKmh, float steer) {
  // Full lock leaves 40% of the maximum, so 200 becomes 80, but the cap never falls below 20.
  return std::min(wantedKmh, std::max(20.0f, maximumKmh * (1.0f - 0.6f * std::abs(steer))));
}

void Pedals(VehicleControls& c, float speedKmh, float wantedKmh) {
  // The band from 1 below to 3 above the wanted speed gets a light steady throttle, which stops
  // the pedals from flickering between drive and brake.
  if (speedKmh < wantedKmh - 1) {
    c.throttle = engine::Clamp01((wantedKmh - speedKmh) / 10.0f + 0.3f);
    c.brake = 0;
  } else if (speedKmh > wantedKmh + 3) {
    c.throttle = 0;
    c.brake = engine::Clamp01((speedKmh - wantedKmh) / 15.0f);
  } else {
    c.throttle = 0.3f;
    c.brake = 0;
  }
}

bool Overtake::Blocked(const Vector3& from, const Vector3& direction, float& speedKmh,
                       float& distance) const {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(from, direction, hit, lookAhead)) return false;
  const engine::Rigidbody* body = hit.rigidbody.Get();
  // Only cars get passed: walls and the track are the line's business.
  if (!body || body->isKinematic()) return false;
  speedKmh = glm::dot(body->velocity(), direction) * 3.6f;
  distance = hit.distance;
  return true;
}

Vector3 Overtake::Apply(const CarController& car, const Vector3& aim, float dt, float& wantedKmh) {
  Vector3 position;
  engine::Quaternion rotation;
  car.transform().GetPose(position, rotation);
  const Vector3 forward = rotation * engine::kForward, right = rotation * engine::kRight;
  const Vector3 nose = position + engine::kUp * 0.6f + forward * 2.8f;
  float aheadSpeed = 0, aheadDistance = 0;
  // Probing from the shifted lane lets the way count as clear once the car has moved over.
  const Vector3 lane = nose + right * offset_;
  const bool blocked = car.speed() > 15 && Blocked(lane, forward, aheadSpeed, aheadDistance) &&
                       aheadSpeed < car.speed() - 2;
  if (blocked) {
    float ignoredSpeed = 0, ignoredDistance = 0;
    auto free = [&](float side) {
      return !Blocked(nose + right * (side * shift), forward, ignoredSpeed, ignoredDistance);
    };
    // A side already taken is tried first, so the car doesn't swap sides in mid-pass.
    const float preferred = side_ != 0 ? side_ : (offset_ >= 0 ? 1.0f : -1.0f);
    if (free(preferred))
      side_ = preferred;
    else if (free(-preferred))
      side_ = -preferred;
    else if (aheadDistance < 12)
      wantedKmh = std::min(wantedKmh, std::max(aheadSpeed, 0.0f));
    hold_ = 1.2f;
  } else if (hold_ > 0) {
    hold_ -= dt;
  } else {
    side_ = 0;
  }
  // At 4 m/s sideways, the default 3.6 m shift takes 0.9 s.
  offset_ = engine::MoveTowards(offset_, side_ * shift, 4.0f * dt);
  return aim + right * offset_;
}

bool Unstick::Apply(VehicleControls& c, float dt, float speedKmh) {
  if (reverseTime_ > 0) {
    reverseTime_ -= dt;
    c.throttle = 0;
    c.brake = 1;
    c.handbrake = 0;
    c.nitro = 0;
    // Flips the steering just passed in, so the caller must write fresh controls before each call.
    c.steer = -c.steer;
    return true;
  }
  // One call with little throttle or a speed of 2 or more restarts the count: the stuck time must
  // be unbroken.
  stuckTime_ = (c.throttle > 0.2f && speedKmh < 2) ? stuckTime_ + dt : 0;
  if (stuckTime_ > stuckAfter) {
    stuckTime_ = 0;
    reverseTime_ = reverseFor;
  }
  return false;
}

}  // namespace vehicle::driving_line
