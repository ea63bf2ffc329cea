#pragma once

#include "engine/core/engine.h"

namespace game {

// A box that bursts when the player's car drives into it: its pieces appear
// where it stands and every body inside its box is blown away from its
// centre. The box itself stays.
class BoxExplosion : public engine::Component {
  TR_COMPONENT(BoxExplosion, engine::Component)
 public:
  static constexpr float kForce = 2500;
  static constexpr float kRadius = 100;
  static constexpr float kPiecesLife = 2;

  engine::Prefab ShatterBox;

  void OnTriggerEnter(engine::Collider& other) override;
  int bursts() const { return bursts_; }

 private:
  void BlowBodiesInside();
  int bursts_ = 0;
};

}  // namespace game
