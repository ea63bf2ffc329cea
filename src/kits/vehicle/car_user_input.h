#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "kits/vehicle/driving_assists.h"
#include "kits/vehicle/impact_rumble.h"
#include "kits/vehicle/vehicle_controls.h"

namespace vehicle {

class CarController;

// The player's controls for the vehicle on `vehicle` this frame: the scene's
// on-screen vehicle buttons (or, without any, the bound keys and pad), passed
// through the driving assists.
VehicleControls ReadPlayerControls(AssistedInput& assist, const engine::GameObject& vehicle);

// Lets the player drive the CarController on its object: every frame it
// copies the player's assisted controls into the car's, and rumbles the pad
// on hard hits and landings.
class CarUserInput : public engine::Component {
  TR_COMPONENT(CarUserInput, engine::Component)
 public:
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<CarController> car_;
  AssistedInput assist_;
  ImpactRumble rumble_;
};

}  // namespace vehicle
