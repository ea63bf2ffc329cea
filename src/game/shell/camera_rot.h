#pragma once

#include "engine/core/engine.h"

namespace game {

// A turntable: spins a camera pivot slowly until the player first drags,
// then follows the drag; the spin never comes back.
class CameraRot : public engine::Component {
  TR_COMPONENT(CameraRot, engine::Component)
 public:
  engine::Ref<engine::GameObject> CarCamObj;
  bool AutoRotate = true;
  float turnSpeed = 0;

  void Start() override;
  void LateUpdate() override;
  void Click1();
  void click2();
  bool held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace game
