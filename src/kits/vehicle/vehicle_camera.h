#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace vehicle {

// A chase camera behind a car: `distance` behind and `height` above its
// target, looking down by `pitch`, turning after the car's heading at
// `rotationDamping` (0 keeps its heading). At rest it shows the player's
// comfort field of view, and speed widens it by the span from minFieldOfView
// to maxFieldOfView; the comfort distance scales `distance`. Auto-focus fits
// distance and height to the target's size. With following off (or no
// target) it stays where it is, so it can be parented and placed by hand. It
// starts from the global settings' camera template.
class VehicleCamera : public engine::Component {
  TR_COMPONENT(VehicleCamera, engine::Component)
 public:
  VehicleCamera();

  engine::Ref<engine::GameObject> target;
  float distance = 6;
  float height = 2;
  // Added to the chase position, so a shake shows while the camera follows.
  engine::Vector3 shakeOffset{0, 0, 0};
  float pitch = 7;  // degrees down
  float rotationDamping = 3;
  float minFieldOfView = 55;
  float maxFieldOfView = 65;
  bool autoFocus = false;
  bool following = true;

  void SetTarget(engine::GameObject* car);
  void SetFollowing(bool on) { following = on; }
  void SetAutoFocus(bool on) { autoFocus = on; }
  // Takes the global settings' camera template again.
  void ApplyTemplate();
  // Puts the camera at its resting place behind the target at once.
  void Snap();

  void LateUpdate() override;

 private:
  void Place(float yawBlend);
  void ApplyFieldOfView();
  float TargetSpeed() const;
  // The target's solid colliders, searched again only when a hierarchy changed.
  const std::vector<engine::Ref<engine::Collider>>& FocusColliders();

  float yaw_ = 0;  // degrees, the heading the camera looks along
  bool placed_ = false;
  std::vector<engine::Ref<engine::Collider>> focus_;
  engine::Ref<engine::GameObject> focusOf_;
  uint64_t focusVersion_ = 0;
};

}  // namespace vehicle
