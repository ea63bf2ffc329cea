/*
 * Registers the plane settings component without adding any named operations.
 */
#include "game/modes/stunt/plane_controller.h"

namespace game {

TR_DEFINE_COMPONENT(PlaneController) {}

}  // namespace game
