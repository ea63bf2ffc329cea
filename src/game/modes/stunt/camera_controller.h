#pragma once

#include "engine/core/engine.h"

namespace game {

// A zone of the stunt scene that eases the level controller's vehicle camera
// to a height and pitch for two seconds after each entry.
class CameraController : public engine::Component {
  TR_COMPONENT(CameraController, engine::Component)
 public:
  float speed = 2;
  float RequiredHeight = 4;
  float pitch_Angle_Float = 20;
  bool Start_Processbool = false;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void StopProcess();
};

}  // namespace game
