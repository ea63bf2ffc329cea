/*
 * Drives a car along a list of points by writing its CarController's controls at each physics
 * step. FixedUpdate first looks for a sudden jump in position and for a car lying over; Decide
 * then advances currentPoint and derives steering, pedals, handbrake and nitro from the point
 * ahead. The unstick helper has the last word unless the route is finished or the car may not be
 * controlled. OnEnable takes the car over from the player's input and OnDisable hands it back.
 */
#include "kits/vehicle/autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/waypoints_container.h"

namespace vehicle {

using engine::Vector3;

namespace {
// A jump this long in one step means the car was put somewhere else.
constexpr float kMovedDistance = 12;
// Upside down or on its side this long: the car is set back on its wheels.
constexpr float kRightingTime = 2.5f;
// Limits the points passed in one step as well as those checked for speed. A closed route has no
// end, so the loops need such a bound.
constexpr int kMaxLookAheadPoints = 16;
}  // namespace

TR_DEFINE_COMPONENT(Autopilot) {
  ops.Add("PickUpLine", &Autopilot::PickUpLine);
}

void Autopilot::SetRoute(std::vector<AutopilotPoint> points, bool closed) {
  route = std::move(points);
  loop = closed;
  currentPoint = 0;
  lap = 0;
  finished_ = false;
}

void Autopilot::SetRoute(const WaypointsContainer& waypoints) {
  std::vector<AutopilotPoint> points;
  // Only position and speed are carried over; handbrake and nitro keep their defaults, off and
  // allowed.
  for (const Waypoint* w : waypoints.waypoints())
    points.push_back({w->transform().Position(), w->targetSpeed});
  SetRoute(std::move(points), true);
}

int Autopilot::Wrap(int index) const {
  const int n = static_cast<int>(route.size());
  // The 0 for an empty route is not a valid index, so Point may only be called when there is a
  // route.
  if (n == 0) return 0;
  // On an open route an index past the end stays on the last point. A closed one goes round, and
  // adding n takes care of negative indexes: with 5 points, -1 becomes (-1 + 5) % 5 = 4.
  if (!loop) return std::clamp(index, 0, n - 1);
  return ((index % n) + n) % n;
}

void Autopilot::OnEnable() {
  // The player's input would overwrite the controls every frame.
  if (CarUserInput* input = GetComponent<CarUserInput>(); input && input->enabled()) {
    // Only an input that was switched on is remembered, so OnDisable does not enable one that was
    // already off.
    input_ = input;
    input->SetEnabled(false);
  }
  // Otherwise a distance covered while disabled would look like a jump.
  havePosition_ = false;
}

void Autopilot::OnDisable() {
  if (car_) car_->controls = {};
  if (input_) input_->SetEnabled(true);
  input_ = {};
}

void Autopilot::PickUpLine() {
  if (route.empty()) return;
  const engine::Transform& t = transform();
  const Vector3 position = t.Position(), forward = t.Forward();
  int best = currentPoint;
  float bestDistance = 1e30f;
  for (int i = 0; i < static_cast<int>(route.size()); ++i) {
    const Vector3 to = route[static_cast<size_t>(i)].position - position;
    // Points behind the car count as farther, so it does not turn back.
    const float d = glm::length(to) * (glm::dot(to, forward) < 0 ? 3.0f : 1.0f);
    // With the factor of 3, a point 10 metres behind counts as 30 and loses to one 25 metres
    // ahead.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  currentPoint = best;
  finished_ = false;
}

void Autopilot::Advance(const Vector3& position, const Vector3& forward) {
  // Several points may fall inside the pass radius at speed.
  for (int guard = 0; guard < kMaxLookAheadPoints && !finished_; ++guard) {
    if (!driving_line::Passed(Point(currentPoint).position, position, forward, passRadius)) return;
    ++currentPoint;
    if (currentPoint < static_cast<int>(route.size())) continue;
    if (loop) {
      currentPoint = 0;
      ++lap;
    } else {
      // Staying on the last point keeps currentPoint a valid index after the finish.
      currentPoint = static_cast<int>(route.size()) - 1;
      finished_ = true;
    }
  }
}

float Autopilot::WantedSpeed(const Vector3& position) const {
  float wanted = maximumSpeed, distance = 0;
  Vector3 from = position;
  for (int k = 0; k < kMaxLookAheadPoints; ++k) {
    const int i = currentPoint + k;
    if (!loop && i >= static_cast<int>(route.size())) break;
    const AutopilotPoint& p = Point(i);
    distance += glm::length(p.position - from);
    from = p.position;
    wanted = std::min(
        wanted, driving_line::ApproachSpeed(p.speed, distance, passRadius, brakingDeceleration));
    // Tested after the point has been used, so the first one beyond the limit still counts: with
    // legs of 100 metres and a limit of 250, the point at 300 is the last one checked.
    if (distance > lookAheadDistance) break;
  }
  return wanted;
}

void Autopilot::Decide(CarController& car, VehicleControls& c) {
  const engine::Transform& t = car.transform();
  const Vector3 position = t.Position(), forward = t.Forward();
  Advance(position, forward);
  if (finished_) {
    c = {};
    // Brakes down to a speed of 1 and then changes to the handbrake, because the brake pedal would
    // reverse a car at rest.
    c.handbrake = car.speed() > 1 ? 0.0f : 1.0f;
    c.brake = car.speed() > 1 ? 1.0f : 0.0f;
    return;
  }
  const AutopilotPoint& target = Point(currentPoint);
  // On the last point of an open route this is the same point again.
  const Vector3 next = Point(currentPoint + 1).position;
  const float speed = car.speed();
  c.steer = driving_line::SteerToward(
      car, driving_line::CornerAim(target.position, next, position, passRadius));
  const float wanted = driving_line::CorneringCap(WantedSpeed(position), maximumSpeed, c.steer);
  driving_line::Pedals(c, speed, wanted);
  // Firmer on the brake than the AI driver: the planned deceleration is
  // only reached with the pedal well down.
  if (speed > wanted + 3) c.brake = engine::Clamp01((speed - wanted) / 6.0f);

  const float toTarget = glm::length(target.position - position);
  // With the default radius the handbrake works within 15 metres of a marked point and is released
  // once the car is down to that point's speed.
  c.handbrake =
      target.handbrake && toTarget < passRadius * 2.5f && speed > target.speed ? 1.0f : 0.0f;
  const bool straight = std::abs(c.steer) < 0.12f;
  const bool grounded = car.groundedWheels() >= 3;
  // At a speed of 100 the wanted speed must be above 125, so no nitro burns when a slow point
  // ahead already holds the speed down.
  c.nitro = useNitro && target.nitro && straight && grounded && speed > 30 && wanted > speed + 25
                ? 1.0f
                : 0.0f;
}

bool Autopilot::Righted(CarController& car, float dt) {
  const float up = glm::dot(car.transform().Up(), engine::kUp);
  // An up value of 0.3 is a lean of about 72 degrees. The time must be unbroken: one step upright
  // or at speed sets it back to 0.
  upsideDown_ = (up < 0.3f && car.speed() < 5) ? upsideDown_ + dt : 0;
  if (upsideDown_ < kRightingTime) return false;
  upsideDown_ = 0;
  car.ResetCar();
  return true;
}

void Autopilot::FixedUpdate() {
  if (!car_) car_ = GetComponent<CarController>();
  CarController* car = car_.Get();
  if (!car || !car->rigidbody()) return;
  VehicleControls& c = car->controls;
  if (route.empty()) {
    c = {};
    c.handbrake = 1;
    return;
  }
  const float dt = engine::Time::fixedDeltaTime();
  const Vector3 position = car->transform().Position();
  // Compared before lastPosition_ is overwritten. The first step after enabling has no earlier
  // position and is skipped.
  if (havePosition_ && glm::length(position - lastPosition_) > kMovedDistance) PickUpLine();
  lastPosition_ = position;
  havePosition_ = true;
  if (Righted(*car, dt)) return;
  Decide(*car, c);
  // A car that has finished or may not be controlled can stand still without being stuck, so the
  // helper is reset, not applied.
  if (!car->canControl || finished_)
    unstick_.Reset();
  else
    unstick_.Apply(c, dt, car->speed());
}

}  // namespace vehicle
