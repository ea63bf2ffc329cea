#pragma once

#include "engine/core/component.h"

namespace game {

// Turns its object about its own y axis at 20 degrees a second.
class TruckRotation : public engine::Component {
  TR_COMPONENT(TruckRotation, engine::Component)
 public:
  void Update() override;
};

}  // namespace game
