/*
 * Turns a destroyed derby car into a wreck and works out what collisions do to cars. WreckCar
 * removes the tag first, then shuts down the driving parts, swaps the effects and finally frees
 * the wheels, which become separate bodies with a limited life. The other functions keep no state:
 * they push a car, price a hit by its closing speed, or decide from the contact point which car
 * did the ramming.
 */
#include "game/modes/derby_race/derby_wreck.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/derby_race/car_damage_look.h"
#include "kits/vehicle/car_controller.h"

namespace game::derby {

namespace {
constexpr char kUntagged[] = "Untagged";
constexpr float kWheelMass = 20;
constexpr float kWheelLifetime = 12;
// Within about 50 degrees of straight ahead.
constexpr float kNoseCone = 0.64f;

void Untag(engine::GameObject& car) {
  // A copy, because the root's tag is overwritten next and the children are compared with the old
  // one. Children carrying a different tag keep it.
  const std::string tag = car.tag;
  car.tag = kUntagged;
  for (engine::Collider* c : car.GetComponentsInChildren<engine::Collider>(true))
    if (c->gameObject().tag == tag) c->gameObject().tag = kUntagged;
}

// A loose wheel is a body of its own. It leaves the car's hierarchy even
// when it is not flung off: a body below another body is not safe to destroy
// with it. A detached wheel is knocked away from the car.
void Loosen(engine::GameObject& wheel, const engine::Vector3& carCentre, bool detach) {
  const engine::Vector3 at = wheel.transform.Position();
  const engine::Quaternion turn = wheel.transform.Rotation();
  wheel.SetParent(nullptr);
  wheel.transform.SetPosition(at);
  wheel.transform.SetRotation(turn);
  if (!wheel.GetComponent<engine::Collider>()) wheel.AddComponent<engine::BoxCollider>();
  auto* body = wheel.GetComponent<engine::Rigidbody>();
  if (!body) {
    body = &wheel.AddComponent<engine::Rigidbody>();
    body->SetMass(kWheelMass);
  }
  // The push is 4 m/s level and 3 m/s up, 5 m/s in all. A wheel straight above or below the centre
  // has no level direction to normalize, so it gets no push.
  if (detach) {
    engine::Vector3 away = at - carCentre;
    away.y = 0;
    if (glm::length(away) > 1e-3f)
      body->SetVelocity(glm::normalize(away) * 4.0f + engine::Vector3{0, 3, 0});
  }
  engine::Destroy(&wheel, kWheelLifetime);
}

bool InNoseCone(const engine::GameObject& car, const engine::Vector3& point) {
  engine::Vector3 to = point - car.transform.Position();
  to.y = 0;
  engine::Vector3 forward = car.transform.Forward();
  forward.y = 0;
  if (glm::length(to) < 1e-3f || glm::length(forward) < 1e-3f) return false;
  // The dot product of two unit vectors is the cosine of their angle: 45 degrees gives about 0.71
  // and counts as the nose, 60 degrees gives 0.5 and does not. Height is ignored on both sides.
  return glm::dot(glm::normalize(to), glm::normalize(forward)) > kNoseCone;
}
}  // namespace

void WreckCar(engine::GameObject& car, const WreckParts& parts, LooseWheels wheels) {
  Untag(car);
  if (auto* controller = car.GetComponent<vehicle::CarController>()) {
    for (const auto& w : controller->wheelColliders)
      if (w) w->gameObject().SetActive(false);
    controller->SetEnabled(false);
  }
  if (parts.Smoke) parts.Smoke->SetActive(false);
  if (parts.SmokeBlast) parts.SmokeBlast->SetActive(true);
  if (auto* look = car.GetComponent<CarDamageLook>()) look->ShowWreck();
  if (wheels == LooseWheels::None || !parts.wheelModels) return;
  const engine::Vector3 centre = car.transform.Position();
  for (const auto& wheel : *parts.wheelModels)
    if (wheel) Loosen(*wheel, centre, wheels == LooseWheels::Detached);
}

void PushAt(engine::GameObject& car, const engine::Collision& collision, float y) {
  auto* body = car.GetComponent<engine::Rigidbody>();
  if (!body) return;
  // Without a contact the push goes through the centre of mass, which moves the car without
  // spinning it; an off-centre contact also turns it.
  const engine::Vector3 at =
      collision.contactCount() > 0 ? collision.contacts[0].point : body->worldCenterOfMass();
  body->AddForceAtPosition({0, y, 3}, at, engine::ForceMode::VelocityChange);
}

int HitDamage(int base, float closingSpeed) {
  // Both limits are exclusive and the half is rounded down. For a base of 15, a hit at 12 m/s
  // costs 15, one at exactly 20 costs 15 + 7 = 22, and a faster one costs 30.
  if (closingSpeed > kBrutalHitSpeed) return base * 2;
  if (closingSpeed > kHeavyHitSpeed) return base + base / 2;
  return base;
}

// Only between cars: a hazard or a wall has no nose to spare anyone.
bool IsRammer(const engine::GameObject& car, const engine::Collision& collision) {
  if (collision.contactCount() == 0 || !collision.gameObject) return false;
  if (!collision.gameObject->GetComponent<vehicle::CarController>()) return false;
  const engine::Vector3 point = collision.contacts[0].point;
  // In a head-on crash the point lies in both cones, so neither car is the rammer; a nose in the
  // other's side makes only the first one so.
  return InNoseCone(car, point) && !InNoseCone(*collision.gameObject, point);
}

}  // namespace game::derby
