/*
 * Registers a component that holds data only and offers no named operations.
 */
#include "game/modes/open_world/drifting_level_data.h"

namespace game {

TR_DEFINE_COMPONENT(DriftingLevelData) {}

}  // namespace game
