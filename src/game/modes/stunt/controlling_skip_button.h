#pragma once

#include "engine/core/engine.h"

namespace game {

// The intro's skip control; it carries no behaviour of its own.
class ControllingSkipButton : public engine::Component {
  TR_COMPONENT(ControllingSkipButton, engine::Component)
};

}  // namespace game
