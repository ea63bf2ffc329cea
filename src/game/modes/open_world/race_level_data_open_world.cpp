/*
 * Registers the component; the include completes WaypointsContainer, which its header only
 * forward-declares.
 */
#include "game/modes/open_world/race_level_data_open_world.h"

#include "kits/vehicle/waypoints_container.h"

namespace game {

TR_DEFINE_COMPONENT(RaceLevelData_OpenWorld) {}

}  // namespace game
