#pragma once

#include "engine/core/math.h"
#include "kits/vehicle/vehicle_controls.h"

namespace vehicle {

class CarController;

// The route-following arithmetic every computer driver shares: when a point
// counts as passed, where to aim near a corner, how fast the car may go to
// still slow to a point's speed in time, and pedals for a wanted speed.
namespace driving_line {

// Close enough, or close and already behind the car.
bool Passed(const engine::Vector3& point, const engine::Vector3& position,
            const engine::Vector3& forward, float passRadius);

// Aims between a point and the one after as the car comes near, so corners
// are cut smoothly instead of zig-zagging from point to point.
engine::Vector3 CornerAim(const engine::Vector3& point, const engine::Vector3& next,
                          const engine::Vector3& position, float passRadius);

// The fastest speed (km/h) from which braking at `deceleration` (m/s^2)
// still reaches `targetKmh` after `distance` metres, the pass radius short.
float ApproachSpeed(float targetKmh, float distance, float passRadius, float deceleration);

// Steering (-1..1) toward `aim`, in the car's own frame; behind the car it
// turns fully the shorter way.
float SteerToward(const CarController& car, const engine::Vector3& aim);
// The same, from the car's world position and rotation read beforehand.
float SteerToward(const CarController& car, const engine::Vector3& aim,
                  const engine::Vector3& position, const engine::Quaternion& rotation);

// Sharp turns want less speed whatever the route says.
float CorneringCap(float wantedKmh, float maximumKmh, float steer);

// Throttle or brake for the wanted speed (handbrake and nitro untouched).
void Pedals(VehicleControls& c, float speedKmh, float wantedKmh);

// Passing: a car in the way ahead makes the driver move over to whichever
// side is free, and back onto its line once past; with no side free it
// keeps to the speed of the car ahead.
class Overtake {
 public:
  float lookAhead = 24;  // metres checked in front of the car
  float shift = 3.6f;    // metres to one side to pass
  // The aim moved sideways while passing; `wantedKmh` lowered when boxed in.
  engine::Vector3 Apply(const CarController& car, const engine::Vector3& aim, float dt,
                        float& wantedKmh);
  float offset() const { return offset_; }

 private:
  bool Blocked(const engine::Vector3& from, const engine::Vector3& direction, float& speedKmh,
               float& distance) const;
  float offset_ = 0;  // metres to the right of the line, now
  float side_ = 0;    // -1 left, 1 right, 0 on the line
  float hold_ = 0;    // seconds to stay over after the way cleared
};

// Pressed against something and going nowhere: back off for a while, the
// wheels turned the other way, and try again.
struct Unstick {
  float stuckAfter = 2.5f;  // seconds of throttle without moving
  float reverseFor = 1.5f;  // seconds backing up
  // Overrides the controls while backing up; true while it does.
  bool Apply(VehicleControls& c, float dt, float speedKmh);
  bool reversing() const { return reverseTime_ > 0; }
  // Forgets the time held: a car that may not move is not stuck.
  void Reset() { stuckTime_ = reverseTime_ = 0; }

 private:
  float stuckTime_ = 0;
  float reverseTime_ = 0;
};

}  // namespace driving_line
}  // namespace vehicle
