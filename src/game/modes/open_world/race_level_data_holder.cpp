/*
 * Registers the component with an empty body, as it only carries data.
 */
#include "game/modes/open_world/race_level_data_holder.h"

namespace game {

TR_DEFINE_COMPONENT(RaceLevelDataHolder) {}

}  // namespace game
