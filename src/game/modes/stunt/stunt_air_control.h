#pragma once

#include "engine/core/engine.h"

namespace game {

// The stunt car in the air: once all four wheels have left the ground it
// turns itself back toward wheels-down, its nose following its flight a
// little, so a kicker taken crooked still lands on the tyres. A scripted
// stunt (a spin, a roll, the levelling of a landing volume) holds it off
// while it runs.
class StuntAirControl : public engine::Component {
  TR_COMPONENT(StuntAirControl, engine::Component)
 public:
  float settleAfter = 0.15f;  // seconds airborne before it steps in
  float rightingRate = 3.5f;  // per second: how fast the error is taken out
  float maxTurnRate = 5;      // radians per second it may ask for
  float blend = 6;            // per second: how firmly it takes the spin over

  void FixedUpdate() override;
  // Lets a scripted stunt turn the car on its own for `seconds`.
  void HoldFor(float seconds);
  // Seconds the car has been off the ground; 0 on it.
  float airTime() const { return airTime_; }
  bool righting() const { return righting_; }

  // The car's own, where one is on `car`.
  static void HoldCar(engine::GameObject* car, float seconds);

 private:
  engine::Quaternion Target() const;
  float airTime_ = 0;
  float heldFor_ = 0;
  bool righting_ = false;
};

}  // namespace game
