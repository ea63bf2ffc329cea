/*
 * Reacts to trigger zones and to a car lying over: a booster raises the speed and torque limits,
 * and a tagged zone or a long tilt puts the car at its current waypoint. Nothing in this class
 * calls UseNitroStop itself, so a boost lasts until that operation is called from outside.
 */
#include "game/modes/derby_race/ai_data.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"

namespace game {

TR_DEFINE_COMPONENT(AiData) {
  ops.Add("UseNitro", &AiData::UseNitro);
  ops.Add("UseNitroStop", &AiData::UseNitroStop);
  ops.Add("Respawn", &AiData::Respawn);
}

// Looks up just the components still unset. The operations call it too, so they do not depend on
// Start having run.
void AiData::Take() {
  if (!rb_) rb_ = GetComponent<engine::Rigidbody>();
  if (!ai_) ai_ = GetComponent<vehicle::AIDriver>();
  if (!car_) car_ = GetComponent<vehicle::CarController>();
}

void AiData::Start() {
  Take();
}

void AiData::UseNitro() {
  Take();
  if (!car_) return;
  car_->maxspeed = kBoostSpeed;
  car_->maxEngineTorque = kBoostTorque;
  // The driver keeps a speed limit of its own, so it is raised along with the car's.
  if (ai_) ai_->maximumSpeed = kBoostSpeed;
}

void AiData::UseNitroStop() {
  Take();
  if (!car_) return;
  car_->maxspeed = kNormalSpeed;
  car_->maxEngineTorque = kNormalTorque;
  if (ai_) ai_->maximumSpeed = kNormalSpeed;
}

void AiData::Respawn() {
  Take();
  const vehicle::Waypoint* w = ai_ ? ai_->CurrentWaypoint() : nullptr;
  if (!w) return;
  if (rb_) {
    // Old speed and spin are cleared first, so the car does not carry them to the waypoint.
    rb_->SetVelocity({0, 0, 0});
    rb_->SetAngularVelocity({0, 0, 0});
    rb_->MovePosition(w->transform().Position());
    rb_->MoveRotation(w->transform().Rotation());
  }
  transform().SetPosition(w->transform().Position());
  transform().SetRotation(w->transform().Rotation());
}

void AiData::FixedUpdate() {
  // A spin that ended on the roof or a side: back on the route.
  const bool over = glm::dot(transform().Up(), engine::kUp) < 0.3f;
  // An up component below 0.3 means a tilt of more than about 73 degrees. One step with less tilt
  // resets the sum, so the three seconds must be unbroken.
  upsideDown_ = over ? upsideDown_ + engine::Time::fixedDeltaTime() : 0;
  if (upsideDown_ < kUpsideDownTime) return;
  // Cleared even if Respawn finds no waypoint; the next try then comes after another full three
  // seconds.
  upsideDown_ = 0;
  Respawn();
}

void AiData::OnTriggerEnter(engine::Collider& other) {
  Take();
  const engine::GameObject& zone = other.gameObject();
  if (zone.name == "Booster")
    UseNitro();
  else if (zone.CompareTag("collider"))
    Respawn();
}

}  // namespace game
