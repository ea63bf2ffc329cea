#pragma once

#include "engine/core/engine.h"

namespace game {

// Marks an animated prop of a level; no behaviour.
class animationHandler : public engine::Component {
  TR_COMPONENT(animationHandler, engine::Component)
};

}  // namespace game
