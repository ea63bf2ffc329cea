#pragma once

#include "engine/core/engine.h"

namespace vehicle {
class VehicleCamera;
}

namespace game {

class IngameManager;

// A jump zone: lifts and pulls back the vehicle camera for three seconds
// after the car drives in.
class ControllingCam_For_Stunts : public engine::Component {
  TR_COMPONENT(ControllingCam_For_Stunts, engine::Component)
 public:
  engine::Ref<vehicle::VehicleCamera> camera;
  float speed = 2;
  bool startThisProcess = false;
  engine::Ref<engine::GameObject> MoveCamUpward_Script;
  engine::Ref<IngameManager> gamemanager;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void EndProcess();
};

}  // namespace game
