#pragma once

#include "engine/core/engine.h"

namespace game {

// The garage's orbit camera: idles round the car, and follows the player's
// drag while touch-orbiting is allowed. Pointer events come from a drag area
// behind the menu panels (the operations below), so presses on buttons never
// turn the camera.
class RotateCamera : public engine::Component {
  TR_COMPONENT(RotateCamera, engine::Component)
 public:
  static bool isDrag;
  static bool isMousePressed;

  engine::Ref<engine::GameObject> target;
  float distance = 10;
  float xSpeed = 250;
  float ySpeed = 120;
  float yMinLimit = -20;
  float yMaxLimit = 80;
  float rotationSpeed = 0;
  float x = 0;
  float y = 0;
  engine::Vector3 position{0, 0, 0};
  engine::Quaternion rotation{1, 0, 0, 0};
  float counter = 0;
  engine::Vector2 mouseDownPosition{0, 0};
  engine::Vector2 mouseUpPosition{0, 0};
  float xMouseMoved = 0;
  float yMouseMoved = 0;
  bool EnableTouch = true;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Pointer events of the drag area.
  void OnPointerDown();
  void OnDrag();
  void OnPointerUp();
  // The end-of-drag count, every 0.02 s after a long release.
  void CountDragEnd();

  // Phones read the first touch; desktops the mouse axes.
  static bool OnMobile();

 private:
  void ClearDragOnMultiTouch();
  void Turn();
  void Place(bool wrapAndClamp);
};

}  // namespace game
