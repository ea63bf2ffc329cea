#pragma once

#include "engine/core/component.h"

namespace vehicle {

// Notices a car whose driver asks it to move while it stays put (wedged on a
// kerb, pinned in a corner, on its roof), so the game can offer a reset. It
// reads the car's controls and speed only, so it watches the player's car and
// an opponent alike.
class StuckWatch : public engine::Component {
  TR_COMPONENT(StuckWatch, engine::Component)
 public:
  float stuckAfter = 3;        // seconds of asking without moving
  float movingSpeed = 4;       // km/h; at or above it the car is getting somewhere
  float movedDistance = 1.5f;  // metres from where it got stuck that clear it too

  bool stuck() const { return stuckFor_ >= stuckAfter; }
  float stuckFor() const { return stuckFor_; }
  // After a reset, or when the game moves the car itself.
  void Clear();

  void FixedUpdate() override;

 private:
  float stuckFor_ = 0;
  engine::Vector3 anchor_{0};
};

}  // namespace vehicle
