#pragma once

#include "engine/core/engine.h"

namespace game {

// On every puzzle screen: the puzzle is played upright, however it was reached.
class PortraitScreen : public engine::Component {
  TR_COMPONENT(PortraitScreen, engine::Component)
 public:
  void Awake() override;
};

}  // namespace game
