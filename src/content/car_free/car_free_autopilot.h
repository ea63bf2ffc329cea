#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "kits/vehicle/autopilot.h"

namespace content {

// A level file's "autopilot" chain as an autopilot route.
std::vector<vehicle::AutopilotPoint> AutopilotRouteOf(const char* folder, const char* stem);
// Hands `car` to the autopilot along `route` (closed: laps), or back; false
// (logged) when there is no car or no route. It starts at the nearest point
// ahead of the car, or with `fromStart` at the route's first point (a course
// whose end comes back by its start).
bool DriveCar(engine::GameObject* car, std::vector<vehicle::AutopilotPoint> route, bool closed,
              bool on, bool fromStart = false);
bool CarAutopilotOn(engine::GameObject* car);

// The free-drive park's switch: laps of the edge track.
bool SetCarFreeAutopilot(bool on);
bool CarFreeAutopilotOn();

}  // namespace content
