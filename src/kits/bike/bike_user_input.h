#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "kits/vehicle/driving_assists.h"
#include "kits/vehicle/impact_rumble.h"

namespace bike {

class BikeController;

// Lets the player ride the BikeController on its object: every frame it
// copies the player's assisted controls (on-screen vehicle buttons, or the
// bound keys and pad) into the bike's controls. Remove or disable it for an autopilot.
class BikeUserInput : public engine::Component {
  TR_COMPONENT(BikeUserInput, engine::Component)
 public:
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<BikeController> bike_;
  vehicle::AssistedInput assist_;
  vehicle::ImpactRumble rumble_;
  int crashes_ = 0;
};

}  // namespace bike
