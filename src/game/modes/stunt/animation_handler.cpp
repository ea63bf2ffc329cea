/*
 * Registers a component with no behaviour; only its presence on an object counts.
 */
#include "game/modes/stunt/animation_handler.h"

namespace game {

TR_DEFINE_COMPONENT(animationHandler) {}

}  // namespace game
