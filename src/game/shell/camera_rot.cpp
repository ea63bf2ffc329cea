/*
 * Turns a camera pivot about the vertical axis in LateUpdate: by mouse movement while held, and by
 * a slow constant spin until Click1 switches that off.
 */
#include "game/shell/camera_rot.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace game {

TR_DEFINE_COMPONENT(CameraRot) {
  ops.Add("Click1", &CameraRot::Click1);
  ops.Add("click2", &CameraRot::click2);
}

void CameraRot::Start() {
  // Set here, so a value given before Start is overwritten.
  turnSpeed = 65;
}

void CameraRot::LateUpdate() {
  if (!CarCamObj) return;
  engine::Transform& pivot = CarCamObj->transform;
  const float dt = engine::Time::deltaTime();
  float yaw = pivot.EulerAngles().y;
  if (held_) {
    yaw += engine::Input::GetAxis("Mouse X") * turnSpeed * dt;
    pivot.SetEulerAngles({0, yaw, 0});
  }
  if (AutoRotate) {
    yaw += 7.5f * dt;
    pivot.SetEulerAngles({0, yaw, 0});
  }
}

void CameraRot::Click1() {
  held_ = true;
  AutoRotate = false;
}

void CameraRot::click2() {
  held_ = false;
}

}  // namespace game
