/*
 * Turns a car's motion into the inputs of its driving sounds. Start builds the sound set from the
 * clips and ranges, Update fills a fresh DrivingState from the CarController each frame and hands
 * it over with the frame time, and the collision callbacks pass hits and rubs on. Without a
 * CarController, Update does nothing.
 */
#include "kits/vehicle/car_sound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"

namespace vehicle {

TR_DEFINE_COMPONENT(CarSound) {}

void CarSound::Start() {
  sounds_.Build(gameObject(), clips, volume, minDistance, maxDistance);
}

// Every car's sound asks each frame: the lookup is kept.
const CarController* CarSound::Car() {
  if (!car_)
    if (CarController* found = GetComponent<CarController>()) car_ = found;
  return car_.Get();
}

float CarSound::Slide(const CarController& car) const {
  float slip = 0;
  for (const auto& wheel : car.wheelColliders) {
    WheelHit hit;
    // The worst wheel on the ground decides, with forward slip counted at 70% of sideways slip.
    if (wheel && wheel->GetGroundHit(hit))
      slip = std::max({slip, std::abs(hit.sidewaysSlip), std::abs(hit.forwardSlip) * 0.7f});
  }
  // With the default thresholds 2.5 and 8, a slip of 5.25 gives 0.5. The 0.1 floor keeps the
  // divisor positive when both thresholds are equal.
  float slide =
      std::clamp((slip - squealSlip) / std::max(fullSquealSlip - squealSlip, 0.1f), 0.0f, 1.0f);
  const float speed = car.speed();
  // The handbrake sets a minimum that grows with speed: 20 gives 0.4, and from 40 up it stays at
  // 0.8.
  if (car.controls.handbrake > 0.1f && speed > 8 && car.groundedWheels() > 0)
    slide = std::max(slide, std::min(1.0f, speed / 40.0f) * 0.8f);
  if (car.isDrifting()) slide = std::max(slide, 0.5f);
  return slide;
}

void CarSound::Update() {
  const CarController* car = Car();
  if (!car) return;
  DrivingState s;
  // A car out of earshot is only silenced: nothing else about it is read.
  s.outOfEarshot = sounds_.OutOfEarshot(transform().Position());
  if (s.outOfEarshot) {
    sounds_.Update(s, engine::Time::deltaTime());
    return;
  }
  const float rpm = std::max(car->engineRPM(), car->minEngineRPM);
  s.enginePitch = rpm / std::max(rpmAtUnitPitch, 1.0f);
  s.throttle = car->canControl ? std::max(car->controls.throttle, car->controls.brake * 0.5f) : 0;
  s.slide = Slide(*car);
  s.grounded = car->groundedWheels() > 0;
  if (const engine::Rigidbody* body = car->rigidbody()) s.verticalSpeed = body->velocity().y;
  s.boosting = car->nitroActive();
  sounds_.Update(s, engine::Time::deltaTime());
}

void CarSound::OnDisable() {
  sounds_.Silence();
}

void CarSound::OnCollisionEnter(const engine::Collision& collision) {
  sounds_.OnHit(collision);
}

void CarSound::OnCollisionStay(const engine::Collision& collision) {
  const CarController* car = Car();
  const engine::Rigidbody* body = car ? car->rigidbody() : nullptr;
  if (!body) return;
  engine::Vector3 v = body->velocity();
  // Rubbing depends on relative motion, so two cars side by side at equal speed give zero.
  if (collision.rigidbody) v -= collision.rigidbody->velocity();
  sounds_.OnRub(collision, v);
}

}  // namespace vehicle
