/*
 * Turns the bike's place on the route into steering, throttle and brake once per physics step.
 * FixedUpdate first settles which point comes next, through Rejoin after a jump and then Advance,
 * and only then asks AimPoint for a direction and WantedSpeed for a speed. Both of those index the
 * route directly, so they rely on its check for an empty route.
 */
#include "kits/bike/bike_autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "kits/bike/bike_controller.h"

namespace bike {

using engine::Vector3;

namespace {
// A jump of the bike this far between two steps is a respawn, not riding.
constexpr float kTeleport = 4;

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}
}  // namespace

TR_DEFINE_COMPONENT(BikeAutopilot) {}

void BikeAutopilot::SetRoute(std::vector<RoutePoint> points) {
  route = std::move(points);
  current_ = 0;
  finished_ = route.empty();
  // Makes the next step rejoin at the nearest point, so a new route need not start at its first
  // point.
  placed_ = false;
}

void BikeAutopilot::Rejoin(const Vector3& at) {
  int nearest = 0;
  float best = 1e30f;
  for (int i = 0; i < static_cast<int>(route.size()); ++i) {
    const float d = glm::distance(at, route[i].position);
    if (d < best) best = d, nearest = i;
  }
  current_ = nearest;
  finished_ = false;
  Advance(at);
}

void BikeAutopilot::Advance(const Vector3& at) {
  const int n = static_cast<int>(route.size());
  // One step may pass several points. With passRadius 3, a point counts within 3 metres, or within
  // 12 once the bike is beyond it toward the next. The last point has no next one, so only the
  // radius counts there.
  while (current_ < n) {
    const Vector3 p = route[current_].position;
    bool passed = glm::distance(Flat(at), Flat(p)) < passRadius;
    // Beyond the point along the route counts as passed too.
    if (!passed && current_ + 1 < n) {
      const Vector3 dir = Flat(route[current_ + 1].position - p);
      passed = glm::dot(Flat(at - p), dir) > 0 && glm::length(dir) > 0.1f &&
               glm::distance(at, p) < passRadius * 4;
    }
    if (!passed) break;
    ++current_;
  }
  if (current_ >= n) finished_ = true;
}

Vector3 BikeAutopilot::AimPoint(const Vector3& at) const {
  const int n = static_cast<int>(route.size());
  const Vector3 target = route[std::min(current_, n - 1)].position;
  if (current_ + 1 >= n || glm::distance(Flat(at), Flat(target)) > lookAhead) return target;
  // Close to the point: aim between it and the next one for a smooth line.
  const Vector3 next = route[current_ + 1].position;
  // With lookAhead 6 and the point 3 metres off, share is 0.5 and the aim lies a quarter of the
  // way to the next point.
  const float share = 1 - glm::distance(Flat(at), Flat(target)) / lookAhead;
  return target + (next - target) * share * 0.5f;
}

float BikeAutopilot::WantedSpeed(const Vector3& at) const {
  const int n = static_cast<int>(route.size());
  float wanted = route[std::min(current_, n - 1)].speed;
  // A slower point ahead: slow down in time for it.
  float ahead = glm::distance(at, route[std::min(current_, n - 1)].position);
  for (int i = current_ + 1; i < n && ahead < brakingDistance; ++i) {
    // Here ahead is the distance to point i - 1, so the slower speed is reached one point early.
    // With 10 metres to a 40 km/h point and 20 km/h after it, slack is 0.6 and the wanted speed
    // 28. Taking the minimum keeps faster points from raising it.
    const float slack = (brakingDistance - ahead) / brakingDistance;
    wanted = std::min(wanted, engine::Lerp(route[i - 1].speed, route[i].speed, slack));
    ahead += glm::distance(route[i - 1].position, route[i].position);
  }
  return wanted;
}

void BikeAutopilot::FixedUpdate() {
  if (!bike_) bike_ = GetComponent<BikeController>();
  BikeController* b = bike_.Get();
  if (!b || route.empty()) return;
  const Vector3 at = transform().Position();
  // Compared with last_ before that is updated; a finished route is also picked up again after a
  // jump.
  if (!placed_ || glm::distance(at, last_) > kTeleport) Rejoin(at);
  placed_ = true;
  last_ = at;
  Advance(at);
  vehicle::VehicleControls c;
  if (finished_) {
    c.brake = 1;
    b->controls = c;
    return;
  }
  const Vector3 to = Flat(AimPoint(at) - at);
  const Vector3 fwd = Flat(transform().Forward());
  float angle = 0;
  if (glm::length(to) > 0.01f && glm::length(fwd) > 0.01f) {
    const Vector3 a = glm::normalize(fwd), t = glm::normalize(to);
    angle = glm::degrees(std::atan2(a.z * t.x - a.x * t.z, glm::dot(a, t)));  // right positive
  }
  // Ten degrees off with fullSteerAngle 25 gives 0.4 of full lock.
  c.steer = std::clamp(angle / fullSteerAngle, -1.0f, 1.0f);
  const float wanted = WantedSpeed(at);
  const float speed = b->forwardSpeed();
  // Up to 6 km/h too fast the bike just coasts, which keeps it from switching between brake and
  // throttle. Wanting 40, a speed of 50 brakes at 0.5, while 36 gives throttle 0.8.
  if (speed > wanted + 6) {
    c.brake = engine::Clamp01((speed - wanted) / 20);
  } else if (speed < wanted) {
    // Short of full throttle, so the front stays down.
    c.throttle = std::min(0.9f, engine::Clamp01((wanted - speed) / 8 + 0.3f));
  }
  b->controls = c;
}

}  // namespace bike
