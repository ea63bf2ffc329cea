#include "game/modes/stunt/stunt_air_control.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"

namespace game {

TR_DEFINE_COMPONENT(StuntAirControl) {}

void StuntAirControl::HoldFor(float seconds) {
  heldFor_ = std::max(heldFor_, seconds);
}

void StuntAirControl::HoldCar(engine::GameObject* car, float seconds) {
  if (!car) return;
  if (auto* air = car->GetComponent<StuntAirControl>()) air->HoldFor(seconds);
}

void StuntAirControl::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime();
  heldFor_ = std::max(0.0f, heldFor_ - dt);
  auto* car = GetComponent<vehicle::CarController>();
  auto* body = GetComponent<engine::Rigidbody>();
  righting_ = false;
  if (!car || !body || body->isKinematic()) return;
  airTime_ = car->groundedWheels() == 0 ? airTime_ + dt : 0;
  // A landing volume freezes the rotation and levels the car itself.
  if (airTime_ < settleAfter || heldFor_ > 0 ||
      body->constraints() != engine::RigidbodyConstraints::None)
    return;
  righting_ = true;
  const engine::Quaternion error = Target() * glm::inverse(transform().Rotation());
  float angle = glm::angle(error);
  engine::Vector3 axis = glm::axis(error);
  if (angle > glm::pi<float>()) {
    angle = glm::two_pi<float>() - angle;
    axis = -axis;
  }
  engine::Vector3 wanted = axis * std::min(angle * rightingRate, maxTurnRate);
  const engine::Vector3 spin = body->angularVelocity();
  body->SetAngularVelocity(glm::mix(spin, wanted, 1 - std::exp(-blend * dt)));
}

// Wheels down, the nose dipped along the flight path (at most 20 degrees)
// so the car meets a landing ramp with all four tyres. A twist picked up on the kicker is taken out
// too, so the car comes down pointing the way it flies.
engine::Quaternion StuntAirControl::Target() const {
  engine::Vector3 ahead = transform().Forward();
  ahead.y = 0;
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    const engine::Vector3 v = body->velocity();
    if (std::hypot(v.x, v.z) > 3 && glm::dot(engine::Vector3{v.x, 0, v.z}, ahead) > 0)
      ahead = {v.x, 0, v.z};
  }
  // Nose straight up or down: the roof or the floor says where it heads.
  if (glm::length(ahead) < 0.05f) ahead = {transform().Up().x, 0, transform().Up().z};
  if (glm::length(ahead) < 0.05f) ahead = engine::kForward;
  ahead = glm::normalize(ahead);
  float pitch = 0;
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    const engine::Vector3 v = body->velocity();
    const float flat = std::hypot(v.x, v.z);
    if (flat > 1) pitch = std::clamp(std::atan2(v.y, flat) * 0.5f, glm::radians(-20.0f), 0.0f);
  }
  const engine::Vector3 f =
      glm::normalize(ahead * std::cos(pitch) + engine::Vector3{0, std::sin(pitch), 0});
  const engine::Vector3 r = glm::normalize(glm::cross(engine::kUp, f));
  const engine::Vector3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace game
