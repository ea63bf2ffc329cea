#pragma once

#include "engine/core/engine.h"

namespace game {

// Put on a UI object: enabling it hides the box banner; `delay` shows the top
// banner for animations and buttons that want it back.
class Showbaneer : public engine::Component {
  TR_COMPONENT(Showbaneer, engine::Component)
 public:
  void OnEnable() override;
  void delay();
};

}  // namespace game
