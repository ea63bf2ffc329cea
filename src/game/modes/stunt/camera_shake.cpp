#include "game/modes/stunt/camera_shake.h"

#include <random>

#include "engine/graphics/comfort_settings.h"

namespace game {

namespace {
constexpr float kShakeStep = 0.005f;
}  // namespace

TR_DEFINE_COMPONENT(CameraShake) {
  ops.Add("ShakeIt", &CameraShake::ShakeIt);
  ops.Add("StartCameraShaking", &CameraShake::StartCameraShaking);
  ops.Add("StopCameraShaking", &CameraShake::StopCameraShaking);
}

// With shake turned off the camera is never moved.
void CameraShake::ShakeIt() {
  if (!engine::ComfortSettings::Current().cameraShake) return;
  engine::GameObject* cam = mainCamera ? mainCamera.Get() : &gameObject();
  // A shake already running keeps its resting place.
  if (!IsInvoking("StartCameraShaking")) cameraInitialPosition = cam->transform.Position();
  CancelInvoke();
  InvokeRepeating("StartCameraShaking", 0, kShakeStep);
  Invoke("StopCameraShaking", shakeTime);
}

void CameraShake::StartCameraShaking() {
  if (!engine::ComfortSettings::Current().cameraShake) return;
  static std::minstd_rand rng{12345};
  std::uniform_real_distribution<float> offset(-shakeMagnetude, shakeMagnetude);
  engine::GameObject* cam = mainCamera ? mainCamera.Get() : &gameObject();
  cam->transform.SetPosition(cam->transform.Position() +
                             engine::Vector3{offset(rng), offset(rng), 0});
}

void CameraShake::StopCameraShaking() {
  CancelInvoke("StartCameraShaking");
  engine::GameObject* cam = mainCamera ? mainCamera.Get() : &gameObject();
  cam->transform.SetPosition(cameraInitialPosition);
}

}  // namespace game
