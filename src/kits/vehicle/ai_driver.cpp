#include "kits/vehicle/ai_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"

namespace vehicle {

using engine::Vector3;

namespace {
// How many points ahead the driver plans its braking for.
constexpr int kLookAheadPoints = 4;

// Stands still without backing up (the brake pedal reverses at rest).
void Hold(VehicleControls& c) {
  c = {};
  c.handbrake = 1;
}
}  // namespace

TR_DEFINE_COMPONENT(AIDriver) {
  ops.Add("SetNavigationMode", &AIDriver::SetNavigationMode);
  ops.Add("SetMaximumSpeed", &AIDriver::SetMaximumSpeed);
}

void AIDriver::SetNavigationMode(int mode) {
  if (mode != 0 && mode != 1) {
    engine::Log::Errorf("AIDriver on '{}': navigation mode {} is not 0 or 1", gameObject().name,
                        mode);
    return;
  }
  navigationMode = static_cast<NavigationMode>(mode);
}

Waypoint* AIDriver::CurrentWaypoint() const {
  const WaypointsContainer* route = waypointsContainer.Get();
  if (!route || route->Count() == 0) return nullptr;
  if (currentWaypointIndex < 0 || currentWaypointIndex >= route->Count()) return nullptr;
  return route->waypoints()[static_cast<size_t>(currentWaypointIndex)];
}

void AIDriver::FixedUpdate() {
  if (!car_) car_ = GetComponent<CarController>();
  CarController* car = car_.Get();
  if (!car || !car->rigidbody()) return;
  VehicleControls& c = car->controls;
  if (!driving) {
    c = {};
    return;
  }
  const engine::Transform& t = car->transform();
  const Vector3 position = t.Position();
  const Vector3 forward = t.Forward();
  const float speed = car->speed();

  Vector3 aim;
  float wanted = maximumSpeed;
  if (navigationMode == NavigationMode::ChaseTarget) {
    engine::GameObject* goal = target.Get();
    if (!goal) {
      Hold(c);
      return;
    }
    aim = goal->transform.Position();
  } else {
    if (!CurrentWaypoint()) {
      if (currentWaypointIndex != 0 && waypointsContainer && waypointsContainer->Count() > 0)
        currentWaypointIndex = waypointsContainer->Wrap(currentWaypointIndex);
      Hold(c);
      return;
    }
    aim = RouteAim(position, forward);
    wanted = std::min(wanted, RouteSpeed(position, speed));
  }

  // Steer for the aim point, in the car's own frame.
  const Vector3 local = glm::inverse(t.Rotation()) * (aim - position);
  const float angle = glm::degrees(std::atan2(local.x, std::max(local.z, 0.01f)));
  const float limit = std::max(car->SteerLimit(), 1.0f);
  c.steer = std::clamp(local.z > 0 ? angle / limit : (local.x >= 0 ? 1.0f : -1.0f), -1.0f, 1.0f);
  // Sharp turns want less speed whatever the route says.
  wanted = std::min(wanted, std::max(20.0f, maximumSpeed * (1.0f - 0.6f * std::abs(c.steer))));

  if (speed < wanted - 1) {
    c.throttle = engine::Clamp01((wanted - speed) / 10.0f + 0.3f);
    c.brake = 0;
  } else if (speed > wanted + 3) {
    c.throttle = 0;
    c.brake = engine::Clamp01((speed - wanted) / 15.0f);
  } else {
    c.throttle = 0.3f;
    c.brake = 0;
  }
  c.handbrake = 0;
  Recover(engine::Time::fixedDeltaTime(), speed);
}

Vector3 AIDriver::RouteAim(const Vector3& position, const Vector3& forward) {
  const WaypointsContainer& route = *waypointsContainer;
  const auto& pts = route.waypoints();
  Vector3 at = pts[static_cast<size_t>(currentWaypointIndex)]->transform().Position();
  Vector3 to = at - position;
  to.y = 0;
  const float d = glm::length(to);
  // Passed: close enough, or close and already behind.
  const bool behind = glm::dot(to, forward) < 0 && d < nextWaypointPassRadius * 3;
  if (d < nextWaypointPassRadius || behind) {
    ++currentWaypointIndex;
    if (currentWaypointIndex >= route.Count()) {
      currentWaypointIndex = 0;
      ++lap;
    }
    at = pts[static_cast<size_t>(currentWaypointIndex)]->transform().Position();
  }
  // Aim between this point and the next as it comes near, so corners are cut
  // smoothly instead of zig-zagging from point to point.
  const Vector3 next =
      pts[static_cast<size_t>(route.Wrap(currentWaypointIndex + 1))]->transform().Position();
  const float near = glm::length(at - position);
  const float blend = engine::Clamp01(1.0f - near / (nextWaypointPassRadius * 3));
  return at + (next - at) * (blend * 0.5f);
}

float AIDriver::RouteSpeed(const Vector3& position, float speedKmh) const {
  (void)speedKmh;
  const WaypointsContainer& route = *waypointsContainer;
  const auto& pts = route.waypoints();
  float distance = 0;
  Vector3 from = position;
  float wanted = maximumSpeed;
  for (int k = 0; k < kLookAheadPoints && k < route.Count(); ++k) {
    const Waypoint* w = pts[static_cast<size_t>(route.Wrap(currentWaypointIndex + k))];
    const Vector3 at = w->transform().Position();
    distance += glm::length(at - from);
    from = at;
    // The fastest speed from which the driver can still slow to this point's.
    const float v = w->targetSpeed / 3.6f;
    // Slow enough by the time the point counts as passed.
    const float room = std::max(distance - nextWaypointPassRadius, 0.0f);
    const float reach = std::sqrt(v * v + 2 * brakingDeceleration * room);
    wanted = std::min(wanted, reach * 3.6f);
  }
  return wanted;
}

void AIDriver::Recover(float dt, float speedKmh) {
  VehicleControls& c = car_->controls;
  if (reverseTime_ > 0) {
    reverseTime_ -= dt;
    c.throttle = 0;
    c.brake = 1;
    c.steer = -c.steer;
    return;
  }
  // Pressed against something and going nowhere: back off and try again.
  stuckTime_ = (c.throttle > 0.2f && speedKmh < 2) ? stuckTime_ + dt : 0;
  if (stuckTime_ > 2.5f) {
    stuckTime_ = 0;
    reverseTime_ = 1.5f;
  }
}

}  // namespace vehicle
