#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/modes/derby_race/derby_wreck.h"

namespace game {

class DerbyModeIGM;

// An opponent of the derby: player contacts into damage and wrecks, the
// health bar of its marker, respawn on its route after leaving the arena
// alone, removal when pushed out or fallen.
class aiDerbyScript : public engine::Component {
  TR_COMPONENT(aiDerbyScript, engine::Component)
 public:
  static constexpr float kFallHeight = -200;
  static constexpr float kHardHitSpeed = 6;    // m/s: a hit above it counts at once
  static constexpr float kTouchSpeed = 0.01f;  // m/s: a push that counts on a tick
  static constexpr float kTickTime = 3;
  static constexpr float kAfterContactTime = 5;
  static constexpr float kPushedByPlayerTime = 3;
  static constexpr float kSlowedSpeed = 20;  // km/h after coming back from an arena exit
  // A crash bounces, and a shove re-touches several times a second: hard hits
  // this soon after a counted one are the same crash.
  static constexpr float kSameCrash = 0.6f;

  int Health = 100;
  int DecreasingValue = 10;
  engine::Ref<engine::Image> healthImage;
  std::array<engine::Ref<engine::GameObject>, 4> wheelModels;
  engine::Ref<engine::GameObject> SmokeBlast;
  engine::Ref<engine::GameObject> Smoke;
  engine::Ref<engine::GameObject> fireSmoke;
  bool vehicleDestroyed = false;
  bool OpponentDead = false;
  bool PlayerHitting = false;
  float time = 3;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Timed self-calls.
  void RemoveCar();
  void Cancelscore();

 private:
  DerbyModeIGM* Controller() const;
  void Wreck(float pushY, const engine::Collision* collision, derby::LooseWheels wheels);
  void WreckAndRemove(float pushY, const engine::Collision* collision, derby::LooseWheels wheels);
  void TakeHit(const engine::Collision& collision);
  void SmokeByHealth();
  void Respawn();

  float lastHardHit_ = -1000;
};

}  // namespace game
