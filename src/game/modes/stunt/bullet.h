#pragma once

#include "engine/core/component.h"

namespace game {

// A shot that flies along its own forward axis at `speed` metres per second.
// The level controller makes them and removes each 7 s later.
class Bullet : public engine::Component {
  TR_COMPONENT(Bullet, engine::Component)
 public:
  float speed = 1;

  void Update() override;
};

}  // namespace game
