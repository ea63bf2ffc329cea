#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// A helicopter that flies in along its own forward axis until its local z
// reaches `distance`, then settles slowly into `targetRotation`.
class ControllingHelliCopter : public engine::Component {
  TR_COMPONENT(ControllingHelliCopter, engine::Component)
 public:
  float speed = 2;
  float distance = 0;
  engine::Quaternion targetRotation{1, 0, 0, 0};
  bool helipositionbool = false;

  void Update() override;
};

}  // namespace game
