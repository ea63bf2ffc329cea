#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kits/vehicle/driving_line.h"
#include "kits/vehicle/waypoints_container.h"

namespace vehicle {

class CarController;

enum class NavigationMode { FollowWaypoints, ChaseTarget };

// Drives the CarController on its object by writing its controls: along a
// route of waypoints (steering for the next point, braking early enough to
// pass each one at its target speed) or straight after a target object.
// Setting currentWaypointIndex or lap by hand moves it along the route.
class AIDriver : public engine::Component {
  TR_COMPONENT(AIDriver, engine::Component)
 public:
  engine::Ref<WaypointsContainer> waypointsContainer;
  NavigationMode navigationMode = NavigationMode::FollowWaypoints;
  engine::Ref<engine::GameObject> target;  // for ChaseTarget
  float maximumSpeed = 100;                // km/h
  float nextWaypointPassRadius = 5;        // metres
  int currentWaypointIndex = 0;
  int lap = 0;
  // Deceleration the driver plans its braking with, m/s^2.
  float brakingDeceleration = 7;
  // On: moves over to pass slower cars in the way on its route.
  bool overtake = false;
  // Off: the driver lets go of the car (controls at rest).
  bool driving = true;

  void SetNavigationMode(int mode);  // 0 follow the route, 1 chase the target
  void SetMaximumSpeed(float kmh) { maximumSpeed = kmh; }
  // The point the driver is heading for, or null without a route.
  Waypoint* CurrentWaypoint() const;

  void FixedUpdate() override;

 private:
  static constexpr int kLookAheadPoints = 4;  // points ahead the braking is planned for
  struct RouteAhead {
    std::array<engine::Vector3, kLookAheadPoints> at{};
    std::array<float, kLookAheadPoints> speed{};
    int count = 0;
  };
  RouteAhead ReadAhead(const engine::Vector3& position, const engine::Vector3& forward);
  engine::Vector3 RouteAim(const RouteAhead& ahead, const engine::Vector3& position) const;
  float RouteSpeed(const RouteAhead& ahead, const engine::Vector3& position) const;

  engine::Ref<CarController> car_;
  driving_line::Unstick unstick_;
  driving_line::Overtake passing_;
};

}  // namespace vehicle
