#pragma once

#include "engine/core/engine.h"

namespace game {

// Turns its own object by dragging, within a yaw range.
class CameraRotate : public engine::Component {
  TR_COMPONENT(CameraRotate, engine::Component)
 public:
  bool limitCamera = true;
  float minXLimit = -160, maxXlimit = -67;
  float turnSpeed = 0;
  float Xrotation = 0;

  void Start() override;
  void LateUpdate() override;
  void Click1();
  void click2();

 private:
  bool held_ = false;
};

}  // namespace game
