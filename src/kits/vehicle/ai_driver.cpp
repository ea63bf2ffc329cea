/*
 * Turns a route of waypoints or a target object into steering and pedal values once per physics
 * step. FixedUpdate picks a point to aim at and a wanted speed, then steers, caps the speed for
 * the bend and works the pedals. On a route, ReadAhead first copies the coming points and moves
 * the route index and lap on; RouteAim and RouteSpeed then plan from that copy. Without a usable
 * point or target the car is held on its handbrake.
 */
#include "kits/vehicle/ai_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/driving_line.h"

namespace vehicle {

using engine::Vector3;

namespace {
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
  // The index is a public field, so a value outside the route gives null here instead of reading
  // past the array.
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
  Vector3 position;
  engine::Quaternion rotation;
  car->transform().GetPose(position, rotation);
  const Vector3 forward = rotation * engine::kForward;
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
      // An index set past either end of the route is wrapped back, but the car still holds for
      // this step and takes the point up on the next.
      if (currentWaypointIndex != 0 && waypointsContainer && waypointsContainer->Count() > 0)
        currentWaypointIndex = waypointsContainer->Wrap(currentWaypointIndex);
      Hold(c);
      return;
    }
    const RouteAhead ahead = ReadAhead(position, forward);
    aim = RouteAim(ahead, position);
    wanted = std::min(wanted, RouteSpeed(ahead, position));
    if (overtake) aim = passing_.Apply(*car, aim, engine::Time::fixedDeltaTime(), wanted);
  }

  // Order matters: CorneringCap reads the steering just written, and Pedals needs the speed it
  // caps.
  c.steer = driving_line::SteerToward(*car, aim, position, rotation);
  wanted = driving_line::CorneringCap(wanted, maximumSpeed, c.steer);
  driving_line::Pedals(c, speed, wanted);
  // Controls keep their values between steps, so a handbrake pulled by an earlier Hold must be let
  // go here.
  c.handbrake = 0;
  unstick_.Apply(c, engine::Time::fixedDeltaTime(), speed);
}

// The current point (after moving past one just reached) and the few after
// it, each position read once: steering and braking both plan from them. The
// points are read together, so their shared route is checked once.
AIDriver::RouteAhead AIDriver::ReadAhead(const Vector3& position, const Vector3& forward) {
  const WaypointsContainer& route = *waypointsContainer;
  const auto& pts = route.waypoints();
  const int n = static_cast<int>(pts.size());
  // One extra point is read so that passing the first still leaves a full set. With 10 points and
  // index 3, points 3 to 7 are read; if 3 is passed, 4 to 7 are kept.
  const int reads = std::min(kLookAheadPoints + 1, n);
  std::array<const engine::Transform*, kLookAheadPoints + 1> points{};
  for (int k = 0; k < reads; ++k)
    points[static_cast<size_t>(k)] =
        &pts[static_cast<size_t>(route.Wrap(currentWaypointIndex + k))]->transform();
  std::array<Vector3, kLookAheadPoints + 1> at{};
  engine::Transform::Positions(std::span(points.data(), static_cast<size_t>(reads)), at);
  const bool passed = driving_line::Passed(at[0], position, forward, nextWaypointPassRadius);
  if (passed) {
    ++currentWaypointIndex;
    if (currentWaypointIndex >= n) {
      currentWaypointIndex = 0;
      ++lap;
    }
  }
  const int skip = passed ? 1 : 0;
  RouteAhead ahead;
  ahead.count = std::min(kLookAheadPoints, n);
  for (int k = 0; k < ahead.count; ++k) {
    const Waypoint* w = pts[static_cast<size_t>(route.Wrap(currentWaypointIndex + k))];
    // The index has already moved on, so the speeds need no skip while the positions, read before
    // the move, do; both then belong to the same waypoint.
    ahead.speed[static_cast<size_t>(k)] = w->targetSpeed;
    // On a route shorter than the reads, the point after the last is the first.
    ahead.at[static_cast<size_t>(k)] = at[static_cast<size_t>((k + skip) % reads)];
  }
  return ahead;
}

Vector3 AIDriver::RouteAim(const RouteAhead& ahead, const Vector3& position) const {
  return driving_line::CornerAim(ahead.at[0], ahead.at[ahead.count > 1 ? 1 : 0], position,
                                 nextWaypointPassRadius);
}

float AIDriver::RouteSpeed(const RouteAhead& ahead, const Vector3& position) const {
  float distance = 0;
  Vector3 from = position;
  float wanted = maximumSpeed;
  for (int k = 0; k < ahead.count; ++k) {
    const Vector3& at = ahead.at[static_cast<size_t>(k)];
    // Distance is summed along the route: a point 20 m beyond one that is 30 m away is judged at
    // 50 m, so a slow corner can bring the speed down before a faster point ahead of it is
    // reached.
    distance += glm::length(at - from);
    from = at;
    wanted =
        std::min(wanted, driving_line::ApproachSpeed(ahead.speed[static_cast<size_t>(k)], distance,
                                                     nextWaypointPassRadius, brakingDeceleration));
  }
  return wanted;
}

}  // namespace vehicle
