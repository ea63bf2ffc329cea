/*
 * Finds the current engine's AutopilotSwitch and forwards on or off to its callbacks. A switch
 * without a set callback counts as absent, and toggling treats a missing isOn as off.
 */
#include "content/autopilot/autopilot_switch.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace content {

TR_DEFINE_COMPONENT(AutopilotSwitch) {}

namespace {

AutopilotSwitch* LiveSwitch() {
  auto* s = engine::Engine::Current().FindObjectOfType<AutopilotSwitch>();
  if (!s || !s->set) {
    engine::Log::Warning("autopilot: nothing in play to drive");
    return nullptr;
  }
  return s;
}

}  // namespace

bool SetAutopilot(bool on) {
  AutopilotSwitch* s = LiveSwitch();
  return s && s->set(on);
}

bool ToggleAutopilot() {
  AutopilotSwitch* s = LiveSwitch();
  return s && s->set(!(s->isOn && s->isOn()));
}

}  // namespace content
