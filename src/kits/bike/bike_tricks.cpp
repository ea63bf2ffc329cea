#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "kits/bike/bike_controller.h"

// Wheelies and stoppies: a pitch of the drawn bike about the wheel that stays
// on the ground, driven by the throttle and the brake.
namespace bike {

using engine::Vector3;

void BikeController::UpdateTricks(float dt, float throttle, float brake) {
  const bool rearDown = rearWheel && rearWheel->isGrounded();
  const bool frontDown = frontWheel && frontWheel->isGrounded();
  float wheelieWanted = 0, stoppieWanted = 0;
  if (!fallen_ && throttle > 0.95f && rearDown && forwardSpeed_ > 2 &&
      forwardSpeed_ < wheelieMaxSpeed)
    wheelieWanted = maxWheelieAngle * (1 - forwardSpeed_ / wheelieMaxSpeed * 0.5f);
  if (!fallen_ && brake > 0.8f && frontDown && forwardSpeed_ > stoppieMinSpeed)
    stoppieWanted = maxStoppieAngle * engine::Clamp01((forwardSpeed_ - stoppieMinSpeed) / 20);
  auto ease = [&](float& angle, float wanted) {
    const float rate = wanted > angle ? trickRate : trickRate * 2;
    angle = engine::MoveTowards(angle, wanted, rate * dt);
  };
  ease(wheelie_, wheelieWanted);
  ease(stoppie_, stoppieWanted);
}

void BikeController::AirControl() {
  const bool airborne =
      !(frontWheel && frontWheel->isGrounded()) && !(rearWheel && rearWheel->isGrounded());
  if (!airborne || fallen_) return;
  engine::Rigidbody& rb = *body_;
  const engine::Quaternion q = rb.rotation();
  const Vector3 fwd = q * engine::kForward;
  const Vector3 right = q * engine::kRight;
  const Vector3 v = rb.velocity();
  const float along = std::hypot(v.x, v.z);
  // A rider in the air keeps the bike along its flight, a little nose up.
  const float flight = along > 1 ? std::atan2(v.y, along) : 0;
  const float wanted =
      std::clamp(flight + glm::radians(4.0f), glm::radians(-20.0f), glm::radians(15.0f));
  const float pitch = std::asin(std::clamp(fwd.y, -1.0f, 1.0f));  // nose up positive
  // A positive spin about the right axis lowers the nose.
  const float pitchRate = -glm::dot(rb.angularVelocity(), right);
  const float wantedRate = (wanted - pitch) * airPitchRate;
  rb.AddTorque(right * -(wantedRate - pitchRate) * 0.25f, engine::ForceMode::VelocityChange);
}

void BikeController::PoseModel() {
  engine::GameObject* m = leanModel.Get();
  if (!m) return;
  // Pivot on the wheel that stays down: the rear contact for a wheelie,
  // the front one for a stoppie.
  const float halfBase = (frontWheel && rearWheel)
                             ? 0.5f * std::abs(frontWheel->transform().localPosition.z -
                                               rearWheel->transform().localPosition.z)
                             : 0.7f;
  const float pitch = wheelie_ > stoppie_ ? -wheelie_ : stoppie_;
  const Vector3 pivot{0, 0, wheelie_ > stoppie_ ? -halfBase : halfBase};
  const engine::Quaternion turn =
      engine::Euler(pitch, 0, 0) * engine::Euler(0, 0, -lean_ * (1 - physicalLean));
  m->transform.localRotation = turn;
  m->transform.localPosition = pivot - turn * pivot;
}

}  // namespace bike
