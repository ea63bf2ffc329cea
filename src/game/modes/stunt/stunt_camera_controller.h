#pragma once

#include "engine/core/engine.h"

namespace game {

// A slow-motion stunt shot: the car drives in, a stunt camera shows it at a
// tenth of the speed for 0.8 s of game time, then play goes on.
class StuntCameraController : public engine::Component {
  TR_COMPONENT(StuntCameraController, engine::Component)
 public:
  static constexpr const char* kVehicleCameraName = "VehicleCamera";
  engine::Ref<engine::GameObject> StuntCamera;
  engine::Ref<engine::GameObject> vehicleCameraObject;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void EndShot();
};

}  // namespace game
