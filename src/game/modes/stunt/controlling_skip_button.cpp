/*
 * Registers a component that exposes no named operations.
 */
#include "game/modes/stunt/controlling_skip_button.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingSkipButton) {}

}  // namespace game
