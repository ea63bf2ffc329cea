#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace bike {

// A chase camera behind and above its target, easing after it, at the
// player's comfort field of view and distance. Disable the component (or
// clear the target) and it stays where it is, free to be moved by hand;
// enable it and it takes up the chase again.
class BikeCamera : public engine::Component {
  TR_COMPONENT(BikeCamera, engine::Component)
 public:
  engine::Ref<engine::GameObject> target;
  float distance = 4.5f;
  float height = 1.8f;
  float lookHeight = 0.8f;  // aims this far above the target's origin
  float damping = 5;        // per second

  void SetTarget(engine::GameObject* bike) { target = bike; }
  // Puts the camera at its resting place behind the target at once.
  void Snap();

  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Vector3 Wanted() const;
  bool snapNext_ = true;
};

}  // namespace bike
