/*
 * Defines the Waypoint component, which adds no operations of its own.
 */
#include "kits/vehicle/waypoint.h"

namespace vehicle {

TR_DEFINE_COMPONENT(Waypoint) {}

}  // namespace vehicle
