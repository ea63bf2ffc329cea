#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class DerbyModeIGM;

// The player's car in the derby: hits from opponents and hazards, the
// health bar, repairs from pickups, chances spent at the arena exits, the wreck.
class PlayerDerbyScript : public engine::Component {
  TR_COMPONENT(PlayerDerbyScript, engine::Component)
 public:
  static constexpr float kHitSpeed = 2;  // m/s: slower contacts do no damage
  static constexpr int kHitDamage = 10;
  static constexpr int kRepair = 40;
  static constexpr float kWreckRemoval = 10;  // seconds
  // A crash bounces, and a car shoved along by another re-touches it several
  // times a second: contacts this soon after a counted hit are the same crash.
  static constexpr float kSameCrash = 1.5f;

  int Health = 100;
  std::array<engine::Ref<engine::GameObject>, 4> wheelModels;
  engine::Ref<engine::GameObject> SmokeBlast;
  engine::Ref<engine::GameObject> Smoke;
  engine::Ref<engine::GameObject> fireSmoke;
  bool vehicleDestroyed = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  DerbyModeIGM* Controller() const;
  void PickUp(engine::GameObject& pickup);
  void Hit(const engine::Collision& collision);
  void ShowBar();

  float lastHit_ = -1000;
};

}  // namespace game
