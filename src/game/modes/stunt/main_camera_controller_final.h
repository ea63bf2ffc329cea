#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace vehicle {
class VehicleCamera;
}

namespace game {

// A reset zone: stops a list of camera zones and eases the vehicle camera
// back to its normal framing for two seconds after each entry.
class MainCameraControllerFinal : public engine::Component {
  TR_COMPONENT(MainCameraControllerFinal, engine::Component)
 public:
  engine::Ref<vehicle::VehicleCamera> camera;
  float speed = 2;
  float OriginalHeight = 2, OriginalDistance = 6;
  bool final_CameraBool = false;
  std::vector<engine::Ref<engine::GameObject>> CameraControllers;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void StopFinal();
};

}  // namespace game
