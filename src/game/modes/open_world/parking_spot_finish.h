#pragma once

#include "engine/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

// On a parking course's spot: once the player's car has stopped in it the
// course calls the controller's success, a moment after the finish froze it.
class ParkingSpotFinish : public engine::Component {
  TR_COMPONENT(ParkingSpotFinish, engine::Component)
 public:
  float delay = 1.5f;  // seconds of game time between the finish and the panel

  void OnTriggerEnter(engine::Collider& other) override;
  void CallLevelComplete();
};

}  // namespace game
