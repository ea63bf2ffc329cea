#pragma once

#include "engine/core/component.h"

namespace game {

// Rolls its object half a degree a frame about its own z axis.
class RotatingTyres : public engine::Component {
  TR_COMPONENT(RotatingTyres, engine::Component)
 public:
  int Direction = 1;  // kept from the scenes; unused

  void Update() override;
};

}  // namespace game
