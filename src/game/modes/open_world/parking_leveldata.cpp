/*
 * Registers the component; it adds no operations callable by name.
 */
#include "game/modes/open_world/parking_leveldata.h"

namespace game {

TR_DEFINE_COMPONENT(ParkingLeveldata) {}

}  // namespace game
