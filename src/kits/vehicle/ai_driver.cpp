/*
 * Drives a car by filling in its CarController's controls at each physics step. FixedUpdate picks
 * a point to aim at and a wanted speed, from the route or from the target object, and the
 * driving_line helpers turn these into steering and pedals. On a route, RouteAim also moves
 * currentWaypointIndex on and counts laps, so it runs before RouteSpeed, which looks ahead from
 * that index.
 */
#include "kits/vehicle/ai_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/driving_line.h"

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
    // A rejected mode leaves the current one in force.
    return;
  }
  navigationMode = static_cast<NavigationMode>(mode);
}

Waypoint* AIDriver::CurrentWaypoint() const {
  const WaypointsContainer* route = waypointsContainer.Get();
  if (!route || route->Count() == 0) return nullptr;
  // The index is public and may have been set outside the route; null here leads FixedUpdate to
  // wrap it.
  if (currentWaypointIndex < 0 || currentWaypointIndex >= route->Count()) return nullptr;
  return route->waypoints()[static_cast<size_t>(currentWaypointIndex)];
}

void AIDriver::FixedUpdate() {
  if (!car_) car_ = GetComponent<CarController>();
  CarController* car = car_.Get();
  if (!car || !car->rigidbody()) return;
  VehicleControls& c = car->controls;
  if (!driving) {
    // Unlike Hold, this sets no handbrake.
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
      // The wrapped index is not used until the next step; for this one the car is held.
      if (currentWaypointIndex != 0 && waypointsContainer && waypointsContainer->Count() > 0)
        currentWaypointIndex = waypointsContainer->Wrap(currentWaypointIndex);
      Hold(c);
      return;
    }
    aim = RouteAim(position, forward);
    wanted = std::min(wanted, RouteSpeed(position));
    if (overtake) aim = passing_.Apply(*car, aim, engine::Time::fixedDeltaTime(), wanted);
  }

  c.steer = driving_line::SteerToward(*car, aim);
  // The cap depends on the steering just set, and the pedals on the capped speed, so these calls
  // must keep their order.
  wanted = driving_line::CorneringCap(wanted, maximumSpeed, c.steer);
  driving_line::Pedals(c, speed, wanted);
  // The controls keep their values between steps, so a handbrake set by Hold has to be released
  // here.
  c.handbrake = 0;
  unstick_.Apply(c, engine::Time::fixedDeltaTime(), speed);
}

Vector3 AIDriver::RouteAim(const Vector3& position, const Vector3& forward) {
  const WaypointsContainer& route = *waypointsContainer;
  const auto& pts = route.waypoints();
  auto at = [&](int i) { return pts[static_cast<size_t>(route.Wrap(i))]->transform().Position(); };
  // At most one point is passed in a step. The aim below is taken after the index has moved, so it
  // already belongs to the new point.
  if (driving_line::Passed(at(currentWaypointIndex), position, forward, nextWaypointPassRadius)) {
    ++currentWaypointIndex;
    if (currentWaypointIndex >= route.Count()) {
      currentWaypointIndex = 0;
      ++lap;
    }
  }
  return driving_line::CornerAim(at(currentWaypointIndex), at(currentWaypointIndex + 1), position,
                                 nextWaypointPassRadius);
}

float AIDriver::RouteSpeed(const Vector3& position) const {
  const WaypointsContainer& route = *waypointsContainer;
  const auto& pts = route.waypoints();
  float distance = 0;
  Vector3 from = position;
  float wanted = maximumSpeed;
  for (int k = 0; k < kLookAheadPoints && k < route.Count(); ++k) {
    const Waypoint* w = pts[static_cast<size_t>(route.Wrap(currentWaypointIndex + k))];
    const Vector3 at = w->transform().Position();
    // Distance adds up along the route, not in a straight line from the car: with legs of 20 and
    // 30 metres the second point is planned at 50. The lowest speed wins, so a slow point further
    // on can brake the car before a fast one nearer by.
    distance += glm::length(at - from);
    from = at;
    wanted =
        std::min(wanted, driving_line::ApproachSpeed(w->targetSpeed, distance,
                                                     nextWaypointPassRadius, brakingDeceleration));
  }
  return wanted;
}

}  // namespace vehicle
