#pragma once

#include "engine/core/engine.h"

namespace game {

// Shakes the vehicle camera once on a hard hit.
class CameraShake : public engine::Component {
  TR_COMPONENT(CameraShake, engine::Component)
 public:
  float shakeMagnetude = 0.05f;
  float shakeTime = 0.5f;
  engine::Ref<engine::GameObject> mainCamera;
  engine::Vector3 cameraInitialPosition{0, 0, 0};

  void ShakeIt();
  void StartCameraShaking();
  void StopCameraShaking();
};

}  // namespace game
