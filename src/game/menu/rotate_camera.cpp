#include "game/menu/rotate_camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/device/system_info.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/calm_frame_rate.h"

namespace game {

bool RotateCamera::isDrag = false;
bool RotateCamera::isMousePressed = false;

namespace {
// No drag or press carries over into a new game.
const engine::ResetWithEachEngine kResetPointerState([] {
  RotateCamera::isDrag = false;
  RotateCamera::isMousePressed = false;
});
}  // namespace

namespace {
// Either axis moving less than this between press and release ends a drag at once.
constexpr float kTapSlop = 5;
constexpr float kDragEndStep = 0.02f;
constexpr float kDragEndAfter = 0.01f;
constexpr float kTouchFactor = 0.008f;
constexpr float kMouseFactor = 0.02f;
constexpr float kStartPitch = 3;

// The press or release point: the first touch on a phone, the mouse otherwise.
engine::Vector2 PointerPosition() {
  // A phone that reports no touch falls back to the mouse position.
  if (RotateCamera::OnMobile() && engine::Input::touchCount() > 0)
    return engine::Input::GetTouch(0).position;
  return engine::Input::mousePosition();
}
}  // namespace

TR_DEFINE_COMPONENT(RotateCamera) {
  ops.Add("OnPointerDown", &RotateCamera::OnPointerDown);
  ops.Add("OnDrag", &RotateCamera::OnDrag);
  ops.Add("OnPointerUp", &RotateCamera::OnPointerUp);
  ops.Add("CountDragEnd", &RotateCamera::CountDragEnd);
}

bool RotateCamera::OnMobile() {
  const std::string os = engine::SystemInfo::operatingSystem();
  return os.find("Android") != std::string::npos || os.find("iOS") != std::string::npos ||
         os.find("iPhone") != std::string::npos;
}

void RotateCamera::Start() {
  isDrag = false;
  const engine::Vector3 angles = transform().EulerAngles();
  // The names are crossed against the axes: x holds the yaw, a turn about the y axis, and y holds
  // the pitch.
  x = angles.y;
  y = angles.x;
  if (auto* body = GetComponent<engine::Rigidbody>())
    body->SetConstraints(body->constraints() | engine::RigidbodyConstraints::FreezeRotation);
  if (target) Place(false);
  // Set after the first placement, so the camera starts at its scene pitch and takes this one in
  // the next LateUpdate.
  y = kStartPitch;
}

void RotateCamera::Update() {
  ClearDragOnMultiTouch();
}

void RotateCamera::LateUpdate() {
  if (!target) return;
  Turn();
  Place(true);
}

void RotateCamera::OnPointerDown() {
  ClearDragOnMultiTouch();
  mouseDownPosition = PointerPosition();
  isMousePressed = true;
}

void RotateCamera::OnDrag() {
  // A drag that resumes soon after a release must stop the pending count, or the count would end
  // the new drag.
  CancelInvoke("CountDragEnd");
  counter = 0;
  if (EnableTouch) isDrag = true;
  // A second finger on the screen turns a drag into a pinch, never an orbit.
  ClearDragOnMultiTouch();
}

void RotateCamera::OnPointerUp() {
  isMousePressed = false;
  mouseUpPosition = PointerPosition();
  xMouseMoved = std::fabs(mouseUpPosition.x - mouseDownPosition.x);
  yMouseMoved = std::fabs(mouseUpPosition.y - mouseDownPosition.y);
  if (!EnableTouch) return;
  // A swipe of 200 across and 3 up ends here at once, because 3 is below 5; a swipe of 200 by 40
  // goes on to the count.
  if (xMouseMoved < kTapSlop || yMouseMoved < kTapSlop) {
    isDrag = false;
    return;
  }
  InvokeRepeating("CountDragEnd", kDragEndStep, kDragEndStep);
}

void RotateCamera::CountDragEnd() {
  // Adds a whole frame's time per call. At 60 frames a second the first call adds about 0.017,
  // already above 0.01, so the drag ends there.
  counter += engine::Time::deltaTime();
  if (counter > kDragEndAfter) {
    isDrag = false;
    CancelInvoke("CountDragEnd");
  }
}

void RotateCamera::ClearDragOnMultiTouch() {
  if (OnMobile() && engine::Input::touchCount() >= 2) isDrag = false;
}

void RotateCamera::Turn() {
  if (!isDrag) {
    // A menu left alone rests still, so the window need not draw it.
    if (CalmFrameRate::Resting()) return;
    x += rotationSpeed * engine::Time::deltaTime() * xSpeed * kMouseFactor;
    return;
  }
  if (OnMobile()) {
    if (engine::Input::touchCount() == 0) return;
    const engine::Vector2 moved = engine::Input::GetTouch(0).deltaPosition;
    x += moved.x * xSpeed * kTouchFactor;
    y += moved.y * ySpeed * -kTouchFactor;
    return;
  }
  x += engine::Input::GetAxis("Mouse X") * xSpeed * kMouseFactor;
  y -= engine::Input::GetAxis("Mouse Y") * ySpeed * kMouseFactor;
}

void RotateCamera::Place(bool wrapAndClamp) {
  if (wrapAndClamp) {
    // Wrapping has to come before the clamp: a pitch of 370 becomes 10 and stays inside the
    // default limits, where clamping alone would give 80.
    if (y < -360) y += 360;
    if (y > 360) y -= 360;
    y = std::clamp(y, yMinLimit, yMaxLimit);
  }
  rotation = engine::Euler(y, x, 0);
  // Rotating the backward offset before adding the target's position keeps the camera at the set
  // distance from the target at any angle.
  position = rotation * engine::Vector3{0, 0, -distance} + target->transform.Position();
  transform().SetRotation(rotation);
  transform().SetPosition(position);
}

}  // namespace game
