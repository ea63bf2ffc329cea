#pragma once

#include "engine/core/component.h"

namespace game {

// A spinning pickup: turns `Speed` degrees a frame about its own y axis; when
// the player's car touches it, its first child (the "+50" it shows) is left
// behind for 3 s, the 50 coins go to the balance and it is gone.
class RotatingAroundYAxis : public engine::Component {
  TR_COMPONENT(RotatingAroundYAxis, engine::Component)
 public:
  static constexpr int kPickupCoins = 50;
  static constexpr float kShowSeconds = 3;

  float Speed = 2;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void LeaveChildBehind();
  void CreditCoins();
  bool taken_ = false;
};

}  // namespace game
