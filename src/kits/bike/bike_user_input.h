#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace bike {

class BikeController;

// Lets the player ride the BikeController on its object: every frame it
// copies the scene's on-screen vehicle buttons (or, without any, the
// keyboard) into the bike's controls. Remove or disable it for an autopilot.
class BikeUserInput : public engine::Component {
  TR_COMPONENT(BikeUserInput, engine::Component)
 public:
  void Update() override;
  void OnDisable() override;

 private:
  engine::Ref<BikeController> bike_;
};

}  // namespace bike
