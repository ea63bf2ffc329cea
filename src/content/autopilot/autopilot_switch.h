#pragma once

#include <functional>

#include "engine/core/component.h"

namespace content {

// Placed by a scene whose player vehicle the autopilot can drive. qa's
// `autopilot` command and the window's F8 key reach the scene's own driver
// through it, so neither needs to know which mode is loaded.
class AutopilotSwitch : public engine::Component {
  TR_COMPONENT(AutopilotSwitch, engine::Component)
 public:
  // Hands the vehicle in play to the autopilot, or back; false (logged) when
  // nothing can be driven right now.
  std::function<bool(bool on)> set;
  // Whether the autopilot drives now.
  std::function<bool()> isOn;
};

// The first live switch of the loaded scenes, set on or off. False (logged)
// when no scene has one, or when its mode has nothing to drive.
bool SetAutopilot(bool on);
// On when it was off, off when it was on; false as SetAutopilot.
bool ToggleAutopilot();

}  // namespace content
