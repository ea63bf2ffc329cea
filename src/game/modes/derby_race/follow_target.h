#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

// The floating marker over an opponent: it follows its car, faces the
// camera, shows the car's health bar and goes when the car is gone.
class FollowTarget : public engine::Component {
  TR_COMPONENT(FollowTarget, engine::Component)
 public:
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> lookat;
  engine::Vector3 distance{0, -2.4f, 0};
  engine::Ref<engine::Image> HealthImage;
  // The drawn bar: its width and colour follow HealthImage.
  engine::Ref<engine::GameObject> fillBar;
  float fullWidth = 1.6f;

  void LateUpdate() override;

 private:
  void ShowFill();
};

}  // namespace game
