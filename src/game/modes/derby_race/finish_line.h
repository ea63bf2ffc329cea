#pragma once

#include "engine/core/component.h"

namespace game {

// The finish trigger: the player's standing is how many opponents crossed
// before; every opponent crossing is stopped there.
class FinishLine : public engine::Component {
  TR_COMPONENT(FinishLine, engine::Component)
 public:
  int position = 1;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
