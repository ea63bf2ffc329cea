#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kits/vehicle/waypoint.h"

namespace vehicle {

// An AI route: the Waypoint children of its object, in hierarchy order. The
// route is closed: after the last point comes the first again.
class WaypointsContainer : public engine::Component {
  TR_COMPONENT(WaypointsContainer, engine::Component)
 public:
  // Adds a point as a new child named "Waypoint" + its number.
  Waypoint& AddWaypoint(const engine::Vector3& position, float targetSpeed);

  int Count() const;
  // A checked index: out of range logs an error and gives null.
  Waypoint* GetWaypoint(int index) const;
  const std::vector<Waypoint*>& waypoints() const;
  // Wraps any index onto the route (negative ones count from the end).
  int Wrap(int index) const;
  // Every point's target speed at once (the catch-up rules of a race).
  void SetAllTargetSpeeds(float kmh);

  // Re-reads the children (after adding or removing some by hand).
  void Refresh();

 private:
  mutable std::vector<Waypoint*> points_;
  mutable size_t childCount_ = static_cast<size_t>(-1);
  void Collect() const;
};

}  // namespace vehicle
