#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kits/vehicle/driving_line.h"

namespace vehicle {

class CarController;
class CarUserInput;
class WaypointsContainer;

// One point of an autopilot route.
struct AutopilotPoint {
  engine::Vector3 position{0, 0, 0};
  float speed = 100;       // km/h to pass it at
  bool handbrake = false;  // a hairpin: pull the handbrake going into it
  bool nitro = true;       // the nitro may burn on the way to it
};

// Drives the CarController on its object along a route of points, each with
// a target speed: it steers for the line, brakes early enough to pass each
// point at its speed, pulls the handbrake into marked hairpins, burns the
// nitro on straights, backs off walls, turns round after a spin and picks
// the line up again after the car was put somewhere else. It writes the
// same controls the player's input writes and, while enabled, keeps the
// player's input on its object switched off, so the car never knows who
// drives it.
class Autopilot : public engine::Component {
  TR_COMPONENT(Autopilot, engine::Component)
 public:
  std::vector<AutopilotPoint> route;
  // Closed: after the last point comes the first (a lap is counted). Open:
  // past the last point the car is brought to a stop.
  bool loop = false;
  float maximumSpeed = 250;       // km/h
  float passRadius = 6;           // metres
  float brakingDeceleration = 7;  // m/s^2 the braking is planned with
  float lookAheadDistance = 250;  // metres of route checked for slow points
  bool useNitro = true;
  // Moves over to pass slower cars in the way.
  bool overtake = true;
  int currentPoint = 0;
  int lap = 0;

  void SetRoute(std::vector<AutopilotPoint> points, bool closed);
  // The points of an AI route, closed like the route itself.
  void SetRoute(const WaypointsContainer& waypoints);
  // Heads for the nearest point ahead of the car (after it was moved).
  void PickUpLine();
  // An open route's last point has been passed.
  bool finished() const { return finished_; }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  int Wrap(int index) const;
  const AutopilotPoint& Point(int index) const { return route[static_cast<size_t>(Wrap(index))]; }
  void Advance(const engine::Vector3& position, const engine::Vector3& forward);
  float WantedSpeed(const engine::Vector3& position) const;
  void Decide(CarController& car, VehicleControls& c);
  bool Righted(CarController& car, float dt);

  engine::Ref<CarController> car_;
  engine::Ref<CarUserInput> input_;
  driving_line::Unstick unstick_;
  driving_line::Overtake passing_;
  engine::Vector3 lastPosition_{0, 0, 0};
  bool havePosition_ = false;
  bool finished_ = false;
  float upsideDown_ = 0;
};

}  // namespace vehicle
