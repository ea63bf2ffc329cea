#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vehicle {

class CarController;

// Lets the player drive the CarController on its object: every frame it
// copies the scene's on-screen vehicle buttons (or, without any, the
// keyboard) into the car's controls.
class CarUserInput : public engine::Component {
  TR_COMPONENT(CarUserInput, engine::Component)
 public:
  void Update() override;
  void OnDisable() override;

 private:
  engine::Ref<CarController> car_;
};

}  // namespace vehicle
