/*
 * Turns the physics events of the player's derby car into health changes, effects and game flow.
 * Triggers either report an exit to the mode controller or repair the car, while collisions pass
 * through a speed, tag and rammer filter before they reach the damage step. Health drives the bar,
 * the smoke and fire objects and the damage look. The wreck happens once, on a counted hit that
 * finds Health already below 1, and ends the mission.
 */
#include "game/modes/derby_race/player_derby_script.h"

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/modes/derby_race/car_damage_look.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/modes/derby_race/derby_wreck.h"
#include "kits/vehicle/car_controller.h"

namespace game {

namespace {
constexpr char kExitTag[] = "collider";
constexpr char kPickupTag[] = "life";
constexpr char kOpponentTag[] = "opponent";
constexpr char kHazardTag[] = "destructor";
constexpr engine::Color kGreen{0.2f, 0.85f, 0.25f, 1};
constexpr engine::Color kYellow{1, 0.85f, 0.1f, 1};
constexpr engine::Color kRed{0.9f, 0.12f, 0.1f, 1};

bool ColliderIs(const engine::Collision& c, const char* tag) {
  return c.collider && c.collider->gameObject().CompareTag(tag);
}
bool ColliderNamed(const engine::Collision& c, const char* part) {
  return c.collider && c.collider->gameObject().name.find(part) != std::string::npos;
}
}  // namespace

TR_DEFINE_COMPONENT(PlayerDerbyScript) {}

DerbyModeIGM* PlayerDerbyScript::Controller() const {
  return DerbyModeIGM::ins.Get();
}

void PlayerDerbyScript::Start() {
  // Fills just the empty wheel slots from the car controller, so wheels set in the scene win. The
  // wreck later takes this array.
  if (auto* car = GetComponent<vehicle::CarController>())
    for (size_t i = 0; i < wheelModels.size(); ++i)
      if (!wheelModels[i]) wheelModels[i] = car->wheelModels[i];
  ShowBar();
}

void PlayerDerbyScript::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& zone = other.gameObject();
  if (zone.CompareTag(kExitTag)) {
    if (DerbyModeIGM* igm = Controller()) igm->playerHit();
  } else if (zone.CompareTag(kPickupTag)) {
    PickUp(zone);
  }
}

void PlayerDerbyScript::PickUp(engine::GameObject& pickup) {
  pickup.SetActive(false);
  if (DerbyModeIGM* igm = Controller()) igm->startSpawnHealthObj();
  // Capped at 100: a car at 75 gains 25, not the full 40.
  Health = std::min(Health + kRepair, 100);
  ShowBar();
  // Smoke and fire exclude each other: smoke needs Health above the burning limit and at most the
  // smoking limit, so a repair can turn fire back into smoke or clear both.
  if (Smoke) Smoke->SetActive(Health > derby::kBurningHealth && Health <= derby::kSmokingHealth);
  if (fireSmoke) fireSmoke->SetActive(Health <= derby::kBurningHealth);
  if (auto* look = GetComponent<CarDamageLook>()) look->Show(Health);
}

// The bar's fill and its colour band, and the number beside it: at 0 the
// car still drives, but the next counted hit wrecks it, and the bar says so.
void PlayerDerbyScript::ShowBar() {
  DerbyModeIGM* igm = Controller();
  if (!igm) return;
  if (igm->HealthText)
    igm->HealthText->SetText(Health < 1 ? std::string("NEXT HIT WRECKS")
                                        : "HEALTH " + std::to_string(Health));
  if (!igm->HealthImage) return;
  engine::Image& bar = *igm->HealthImage;
  // Health can drop below 0 on a hard hit, so it is clamped before it becomes a fraction; 40 gives
  // a fill of 0.4.
  bar.SetFillAmount(static_cast<float>(std::max(Health, 0)) / 100.0f);
  bar.color = Health > derby::kYellowHealth    ? kGreen
              : Health > derby::kSmokingHealth ? kYellow
                                               : kRed;
}

void PlayerDerbyScript::OnCollisionEnter(const engine::Collision& collision) {
  if (glm::length(collision.relativeVelocity) <= kHitSpeed) return;
  // An opponent part needs both the tag and a name containing it. The hit is then skipped if this
  // car is judged the rammer, whereas hazards hurt whoever drove into them.
  if (ColliderIs(collision, kOpponentTag) && ColliderNamed(collision, kOpponentTag)) {
    if (!derby::IsRammer(gameObject(), collision)) Hit(collision);
  } else if (ColliderIs(collision, kHazardTag)) {
    Hit(collision);
  }
}

void PlayerDerbyScript::Hit(const engine::Collision& collision) {
  // Ignored contacts leave lastHit_ alone, so the window runs from the counted hit: after one at
  // 10.0 s, a touch at 11.4 s is dropped and one at 11.5 s counts.
  if (engine::Time::time() - lastHit_ < kSameCrash) return;
  lastHit_ = engine::Time::time();
  DerbyModeIGM* igm = Controller();
  // This branch returns even when the damage empties the bar: losing 10 from 5 leaves -5, and the
  // wreck waits for the next counted hit.
  if (Health >= 1) {
    if (igm) igm->showCarckPanel();
    Health -= derby::HitDamage(kHitDamage, glm::length(collision.relativeVelocity));
    ShowBar();
    if (Health <= derby::kBurningHealth) {
      if (Smoke) Smoke->SetActive(false);
      if (fireSmoke) fireSmoke->SetActive(true);
    } else if (Health <= derby::kSmokingHealth) {
      if (Smoke) Smoke->SetActive(true);
    }
    if (auto* look = GetComponent<CarDamageLook>()) look->Show(Health);
    return;
  }
  // The wreck stays in the scene for kWreckRemoval seconds and can still be hit; the flag keeps
  // the mission from failing twice.
  if (vehicleDestroyed) return;
  vehicleDestroyed = true;
  derby::PushAt(gameObject(), collision, 3);
  derby::WreckCar(gameObject(), {&wheelModels, Smoke, SmokeBlast}, derby::LooseWheels::Loose);
  if (fireSmoke) fireSmoke->SetActive(true);
  engine::Destroy(&gameObject(), kWreckRemoval);
  if (igm) igm->MissionFail();
}

}  // namespace game
