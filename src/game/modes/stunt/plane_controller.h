#pragma once

#include "engine/core/engine.h"

namespace game {

// A plane prop's settings; the prop's motion is elsewhere.
class PlaneController : public engine::Component {
  TR_COMPONENT(PlaneController, engine::Component)
 public:
  float speed = 0;
};

}  // namespace game
