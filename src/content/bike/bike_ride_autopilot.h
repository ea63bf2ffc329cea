#pragma once

namespace content {

// The bike levels' switch: the bike rides its level's path of points.
bool SetBikeAutopilot(bool on);
bool BikeAutopilotOn();

}  // namespace content
