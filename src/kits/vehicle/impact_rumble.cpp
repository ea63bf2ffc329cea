/*
 * Turns hard hits, landings and reported crashes into pad rumbles; Track gathers air time and the
 * fastest fall until the vehicle is grounded again.
 */
#include "kits/vehicle/impact_rumble.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collision.h"

namespace vehicle {

void ImpactRumble::OnHit(const engine::Collision& collision) {
  const float speed = glm::length(collision.relativeVelocity);
  if (!std::isfinite(speed) || speed < kHardHit) return;
  // Up to 11 m/s stays at 0.25, 16 m/s gives 0.5, and 26 m/s or more gives 1.
  const float strength = std::clamp((speed - kHardHit) / 20.0f, 0.25f, 1.0f);
  engine::Input::Rumble(strength, strength * 0.8f, 0.15f + 0.2f * strength);
}

void ImpactRumble::Track(bool grounded, float verticalSpeed, float dt) {
  if (!grounded) {
    airborne_ += dt;
    fallSpeed_ = std::max(fallSpeed_, -verticalSpeed);
    return;
  }
  if (airborne_ >= kAirborneTime) {
    const float strength = std::clamp(fallSpeed_ / 15.0f, 0.2f, 1.0f);
    engine::Input::Rumble(strength, strength * 0.5f, 0.2f);
  }
  airborne_ = 0;
  fallSpeed_ = 0;
}

void ImpactRumble::OnCrash() {
  engine::Input::Rumble(1.0f, 1.0f, 0.4f);
}

}  // namespace vehicle
