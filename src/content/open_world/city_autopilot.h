#pragma once

namespace content {

// The city's switch: a drift or parking course along its own line, and
// while roaming the streets to the nearest mission.
bool SetCityAutopilot(bool on);
bool CityAutopilotOn();

}  // namespace content
