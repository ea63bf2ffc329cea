#pragma once

#include "engine/core/component.h"

namespace game {

// Shifts its renderer's main texture by the frame time times the scroll
// amounts. The offset follows the frame time and does not build up.
class RotatingTextures : public engine::Component {
  TR_COMPONENT(RotatingTextures, engine::Component)
 public:
  float ScrollX = 0.5f, ScrollY = 0;

  void Update() override;
};

}  // namespace game
