#include "game/modes/stunt/camera_shake.h"

#include <random>

#include "engine/graphics/comfort_settings.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

namespace {
constexpr float kShakeStep = 0.005f;

// A chasing camera is placed afresh every frame, so its shake rides on top
// of the chase instead of moving the camera itself.
vehicle::VehicleCamera* Chasing(engine::GameObject& cam) {
  auto* chase = cam.GetComponent<vehicle::VehicleCamera>();
  return chase && chase->enabled() && chase->following && chase->target ? chase : nullptr;
}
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
  const engine::Vector3 step{offset(rng), offset(rng), 0};
  if (vehicle::VehicleCamera* chase = Chasing(*cam))
    chase->shakeOffset += step;
  else
    cam->transform.SetPosition(cam->transform.Position() + step);
}

void CameraShake::StopCameraShaking() {
  CancelInvoke("StartCameraShaking");
  engine::GameObject* cam = mainCamera ? mainCamera.Get() : &gameObject();
  if (auto* chase = cam->GetComponent<vehicle::VehicleCamera>()) chase->shakeOffset = {0, 0, 0};
  // Put back where it rested, unless the chase has moved it on since.
  if (!Chasing(*cam)) cam->transform.SetPosition(cameraInitialPosition);
}

}  // namespace game
