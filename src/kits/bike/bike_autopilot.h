#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace bike {

class BikeController;

// One point of a ridden route and the speed to pass it at.
struct RoutePoint {
  engine::Vector3 position{0, 0, 0};
  float speed = 40;  // km/h
};

// Rides the BikeController on its object along a route by filling the same
// controls the rider's input fills: it steers toward a point a little ahead
// on the route, holds each point's speed (braking before slower points) and
// never pulls a wheelie. When the bike is put somewhere else (a respawn) it
// picks the route up again from the nearest point.
class BikeAutopilot : public engine::Component {
  TR_COMPONENT(BikeAutopilot, engine::Component)
 public:
  std::vector<RoutePoint> route;
  float passRadius = 3;        // metres: a point this close is passed
  float lookAhead = 6;         // metres beyond the next point's approach
  float fullSteerAngle = 25;   // degrees off the heading for full lock
  float brakingDistance = 25;  // metres ahead a slower point starts to count

  int currentPoint() const { return current_; }
  bool finished() const { return finished_; }
  void SetRoute(std::vector<RoutePoint> points);

  void FixedUpdate() override;

 private:
  void Advance(const engine::Vector3& at);
  void Rejoin(const engine::Vector3& at);
  float WantedSpeed(const engine::Vector3& at) const;
  engine::Vector3 AimPoint(const engine::Vector3& at) const;

  engine::Ref<BikeController> bike_;
  int current_ = 0;
  bool finished_ = false;
  bool placed_ = false;
  engine::Vector3 last_{0, 0, 0};
};

}  // namespace bike
