/*
 * Turns contacts with the player's car into damage, smoke and finally a wreck, and takes the
 * opponent out of play when it is pushed out of the arena or falls. Hard hits count on entry,
 * while steady shoving counts on ticks of a countdown kept in time. PlayerHitting links contact to
 * the arena exit: while it is set the exit wrecks the car, otherwise the car only respawns. The
 * first wreck sets vehicleDestroyed, which shuts the damage paths and keeps the controller from
 * hearing of the same car twice.
 */
#include "game/modes/derby_race/ai_derby_script.h"

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/derby_race/car_damage_look.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/stuck_watch.h"

namespace game {

namespace {
constexpr char kPlayerTag[] = "Player";
constexpr char kExitTag[] = "collider";
constexpr float kCrashRemoval = 5;
constexpr float kFallRemoval = 1;

bool IsPlayer(const engine::Collision& c) {
  return c.gameObject && c.gameObject->CompareTag(kPlayerTag);
}
// Reads the name of the collider's own object, while IsPlayer reads the tag of the object the
// collision reports, so a contact can pass one test and fail the other.
bool NamedPlayer(const engine::Collision& c) {
  return c.collider && c.collider->gameObject().name.find(kPlayerTag) != std::string::npos;
}
}  // namespace

// Invoke and CancelInvoke name Cancelscore by this string, so the two must stay the same.
TR_DEFINE_COMPONENT(aiDerbyScript) {
  ops.Add("RemoveCar", &aiDerbyScript::RemoveCar);
  ops.Add("Cancelscore", &aiDerbyScript::Cancelscore);
}

DerbyModeIGM* aiDerbyScript::Controller() const {
  return DerbyModeIGM::ins.Get();
}

void aiDerbyScript::Start() {
  // Only empty slots are filled, so wheels already assigned to this component win over the
  // controller's.
  if (auto* car = GetComponent<vehicle::CarController>())
    for (size_t i = 0; i < wheelModels.size(); ++i)
      if (!wheelModels[i]) wheelModels[i] = car->wheelModels[i];
}

// The fall check: a car that dropped off the world leaves play. A car that
// has asked to move for a while and cannot (on its side, wedged) goes back
// on its route, as after an arena exit.
void aiDerbyScript::Update() {
  if (auto* watch = GetComponent<vehicle::StuckWatch>();
      watch && watch->stuck() && !vehicleDestroyed) {
    Respawn();
    watch->Clear();
  }
  // OpponentDead lets the fall run once, though the car stays below the limit until its removal a
  // second later. A car already wrecked was reported then, so it is only destroyed sooner.
  if (OpponentDead || transform().Position().y >= kFallHeight) return;
  OpponentDead = true;
  if (!vehicleDestroyed) WreckAndRemove(0, nullptr, derby::LooseWheels::None);
  engine::Destroy(&gameObject(), kFallRemoval);
}

void aiDerbyScript::OnCollisionEnter(const engine::Collision& collision) {
  if (vehicleDestroyed || !IsPlayer(collision)) return;
  if (DerbyModeIGM* igm = Controller(); igm && igm->GameFinished) return;
  auto* driver = GetComponent<vehicle::AIDriver>();
  // The tag alone ends the chase. Damage below also needs the name.
  if (driver && driver->navigationMode == vehicle::NavigationMode::ChaseTarget) {
    driver->navigationMode = vehicle::NavigationMode::FollowWaypoints;
    if (DerbyModeIGM* igm = Controller()) igm->StartChasing();
  }
  if (!NamedPlayer(collision)) return;
  // The hit that empties the health does not wreck the car; the next contact does, so this test
  // comes before new damage is taken.
  if (Health < 1) {
    WreckAndRemove(2, &collision, derby::LooseWheels::Loose);
    engine::Destroy(&gameObject(), kCrashRemoval);
    return;
  }
  // After a hit counted at 10.0 s, one at 10.3 s is dropped and one at 10.7 s counts. Dropped hits
  // leave lastHardHit_ alone, so constant bouncing cannot extend the wait.
  if (glm::length(collision.relativeVelocity) > kHardHitSpeed &&
      engine::Time::time() - lastHardHit_ >= kSameCrash &&
      !derby::IsRammer(gameObject(), collision)) {
    lastHardHit_ = engine::Time::time();
    TakeHit(collision);
  }
  SmokeByHealth();
}

void aiDerbyScript::OnCollisionStay(const engine::Collision& collision) {
  if (vehicleDestroyed || !IsPlayer(collision)) return;
  // Set on the first stay, not on entry, so a touch that ends at once does not mark the car as
  // pushed.
  if (!PlayerHitting) {
    PlayerHitting = true;
    CancelInvoke("Cancelscore");
  }
  // Starting from 3, the first tick comes after about 2.9 s of contact.
  time -= engine::Time::deltaTime();
  if (time > 0.1f) return;
  // Reset before the speed test below, so a tick that finds the cars almost still is used up
  // without damage.
  time = kTickTime;
  if (Health < 1) {
    WreckAndRemove(4, &collision, derby::LooseWheels::Detached);
    engine::Destroy(&gameObject(), kCrashRemoval);
    return;
  }
  if (glm::length(collision.relativeVelocity) <= kTouchSpeed) return;
  TakeHit(collision);
  SmokeByHealth();
}

void aiDerbyScript::OnCollisionExit(const engine::Collision& collision) {
  if (!IsPlayer(collision)) return;
  // The mark outlives the contact by 3 s, so a car shoved toward the exit still counts as pushed
  // out when it gets there just after the touch.
  Invoke("Cancelscore", kPushedByPlayerTime);
  // A new contact then waits about 4.9 s for its first tick, longer than the 2.9 s between ticks
  // of one shove.
  time = kAfterContactTime;
}

void aiDerbyScript::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kExitTag) || vehicleDestroyed) return;
  if (!PlayerHitting) {
    Respawn();
    return;
  }
  WreckAndRemove(0, nullptr, derby::LooseWheels::None);
  engine::Destroy(&gameObject(), kCrashRemoval);
}

// Back from an arena exit, the car goes back to its route, slower, and the
// hunt is handed on. Other zones (a repair it drove through) change nothing.
void aiDerbyScript::OnTriggerExit(engine::Collider& other) {
  if (vehicleDestroyed || !other.gameObject().CompareTag(kExitTag)) return;
  if (auto* driver = GetComponent<vehicle::AIDriver>()) {
    driver->navigationMode = vehicle::NavigationMode::FollowWaypoints;
    driver->maximumSpeed = kSlowedSpeed;
  }
  if (DerbyModeIGM* igm = Controller()) igm->StartChasing();
}

void aiDerbyScript::RemoveCar() {
  engine::Destroy(&gameObject());
}

void aiDerbyScript::Cancelscore() {
  PlayerHitting = false;
}

// A null collision or a pushY of 0 wrecks the car without a shove, as the fall and the arena exit
// do.
void aiDerbyScript::Wreck(float pushY, const engine::Collision* collision,
                          derby::LooseWheels wheels) {
  vehicleDestroyed = true;
  if (collision && pushY > 0) derby::PushAt(gameObject(), *collision, pushY);
  derby::WreckCar(gameObject(), {&wheelModels, Smoke, SmokeBlast}, wheels);
  if (fireSmoke) fireSmoke->SetActive(true);
  if (healthImage) healthImage->SetFillAmount(0);
}

// A car reports its own wreck once, however it was wrecked.
void aiDerbyScript::WreckAndRemove(float pushY, const engine::Collision* collision,
                                   derby::LooseWheels wheels) {
  Wreck(pushY, collision, wheels);
  if (DerbyModeIGM* igm = Controller()) igm->RemoveCar(&gameObject());
}

// Health may drop below 0 here, and wrecking is left to the callers' next contact. The bar takes a
// share of 100, so 70 health fills it to 0.7.
void aiDerbyScript::TakeHit(const engine::Collision& collision) {
  const int damage = derby::HitDamage(DecreasingValue, glm::length(collision.relativeVelocity));
  Health -= damage;
  if (DerbyModeIGM* igm = Controller()) igm->CountDamageDealt(damage);
  derby::PushAt(gameObject(), collision, 2);
  if (healthImage) healthImage->SetFillAmount(static_cast<float>(Health) / 100.0f);
  if (auto* look = GetComponent<CarDamageLook>()) look->Show(Health);
}

void aiDerbyScript::SmokeByHealth() {
  if (Health <= derby::kBurningHealth) {
    if (Smoke) Smoke->SetActive(false);
    if (fireSmoke) fireSmoke->SetActive(true);
  } else if (Health <= derby::kSmokingHealth) {
    if (Smoke) Smoke->SetActive(true);
  }
}

// Back where its route goes next, at rest; without a route it only stops.
void aiDerbyScript::Respawn() {
  auto* body = GetComponent<engine::Rigidbody>();
  // The speed is cleared even when there is no waypoint to move to; otherwise the car would carry
  // its old motion into the new place.
  if (body) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  auto* driver = GetComponent<vehicle::AIDriver>();
  vehicle::Waypoint* point = driver ? driver->CurrentWaypoint() : nullptr;
  if (!point) return;
  transform().SetPosition(point->transform().Position());
  transform().SetRotation(point->transform().Rotation());
}

}  // namespace game
