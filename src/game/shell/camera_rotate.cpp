#include "game/shell/camera_rotate.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace game {

TR_DEFINE_COMPONENT(CameraRotate) {
  ops.Add("Click1", &CameraRotate::Click1);
  ops.Add("click2", &CameraRotate::click2);
}

void CameraRotate::Start() {
  turnSpeed = 150;
}

void CameraRotate::LateUpdate() {
  if (!held_) return;
  // Real time: the drag follows the hand also behind a panel that stops the game.
  Xrotation += engine::Input::GetAxis("Mouse X") * turnSpeed * engine::Time::unscaledDeltaTime();
  if (limitCamera) Xrotation = std::clamp(Xrotation, minXLimit, maxXlimit);
  transform().SetEulerAngles({0, Xrotation, 0});
}

void CameraRotate::Click1() {
  held_ = true;
}

void CameraRotate::click2() {
  held_ = false;
}

}  // namespace game
