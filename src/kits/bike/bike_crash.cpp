/*
 * Collision impacts and a tilt held too long both lead to Crash(), which detaches the rider and
 * gives it a velocity and spin. MoveFallenRider() then integrates that flight by hand until a ray
 * meets ground, and ResetRider() puts the rider back under the seat. fallen_ ties these together:
 * a crash counts once, and both checks stay idle until the reset.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "kits/bike/bike_controller.h"

// The rider thrown off on a hard crash and put back on the seat.
namespace bike {

using engine::Vector3;

void BikeController::OnCollisionEnter(const engine::Collision& collision) {
  if (fallen_) return;
  const Vector3 v = collision.relativeVelocity;
  float along = glm::length(v);
  bool wall = false;
  if (collision.contactCount() > 0) {
    const Vector3 n = collision.GetContact(0).normal;
    // Speed into the surface is what counts, so scraping along a wall at 30 with 2 of it inward
    // gives 2. Without contacts the full relative speed stands.
    along = std::abs(glm::dot(v, n));
    // A normal with y under 0.6 belongs to a surface steeper than about 53 degrees.
    wall = std::abs(n.y) < 0.6f;
  }
  if ((wall && along > crashWallSpeed) || along > crashHardSpeed) Crash();
}

void BikeController::CheckFallOver(float dt) {
  if (fallen_) return;
  const Vector3 up = body_->rotation() * engine::kUp;
  // Rounding can push up.y just past 1, where acos gives NaN, hence the clamp.
  const float tilt = glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
  overTime_ = tilt > fallOverAngle ? overTime_ + dt : 0;
  if (overTime_ > 0.3f) Crash();
}

void BikeController::Crash() {
  if (fallen_ || !EnsureSetup()) return;
  fallen_ = true;
  ++crashes_;
  wheelie_ = stoppie_ = 0;
  engine::GameObject* r = rider.Get();
  if (!r) return;
  r->SetParent(nullptr, true);
  // Over the bars, the bike's speed and a little hop.
  riderVelocity_ = body_->velocity() * 0.8f + Vector3{0, 3, 0};
  // Direction is the axis and length the rate in degrees per second, here one turn a second.
  riderSpin_ = transform().Right() * 360.0f;
  riderResting_ = false;
}

void BikeController::MoveFallenRider(float dt) {
  engine::GameObject* r = rider.Get();
  if (!r || riderResting_) return;
  const Vector3 at = r->transform.Position();
  riderVelocity_ += engine::Physics::gravity() * dt;
  const Vector3 step = riderVelocity_ * dt;
  // The ray starts 0.3 above the rider and reaches as far down as this step would: a fall of 0.2
  // makes it 0.5 long.
  engine::RaycastHit hit;
  // Rays from the bike would stop on the bike itself: test the ground below.
  if (step.y < 0 &&
      engine::Physics::Raycast(at + Vector3{0, 0.3f, 0}, -engine::kUp, hit, 0.3f - step.y) &&
      hit.rigidbody.Get() != body_.Get()) {
    r->transform.SetPosition(hit.point);
    riderResting_ = true;
    return;
  }
  r->transform.SetPosition(at + step);
  const float spin = glm::length(riderSpin_) * dt;
  if (spin > 0)
    r->transform.SetRotation(glm::angleAxis(glm::radians(spin), glm::normalize(riderSpin_)) *
                             r->transform.Rotation());
}

void BikeController::ResetRider() {
  EnsureSetup();
  fallen_ = false;
  overTime_ = 0;
  wheelie_ = stoppie_ = lean_ = 0;
  engine::GameObject* r = rider.Get();
  if (!r) return;
  if (engine::GameObject* seat = riderSeat_.Get()) r->SetParent(seat, false);
  r->transform.localPosition = riderLocal_;
  r->transform.localRotation = riderLocalRotation_;
}

}  // namespace bike
