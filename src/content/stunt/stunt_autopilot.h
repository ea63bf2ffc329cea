#pragma once

#include <vector>

#include "content/levels/level_file.h"
#include "kits/vehicle/autopilot.h"

namespace content {

// The line a level file's "autopilot" chain draws: a target speed at each
// point (80 km/h where none is given), handbrake and nitro from its params.
std::vector<vehicle::AutopilotPoint> StuntAutopilotRoute(const levels::LevelFile& level);

// Hands the car in play to the autopilot on its level's line, or back to the
// player. False (logged) when no stunt car is in play or its level has no line.
bool SetStuntAutopilot(bool on);
// Whether the autopilot drives the stunt car in play.
bool StuntAutopilotOn();

}  // namespace content
