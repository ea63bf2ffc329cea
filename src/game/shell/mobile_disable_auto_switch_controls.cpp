/*
 * Finds the operation by name on the referenced component and calls it once with true, so the
 * component's class need not be known here.
 */
#include "game/shell/mobile_disable_auto_switch_controls.h"

namespace game {

TR_DEFINE_COMPONENT(MobileDisableAutoSwitchControls) {}

void MobileDisableAutoSwitchControls::Start() {
  if (!playerInput) {
    engine::Log::Warning("MobileDisableAutoSwitchControls: no player input set; nothing to tell");
    return;
  }
  // Looked up first so that a wrongly set reference is logged with its type and object.
  if (!playerInput->Type().FindOperation(kNeverAutoSwitch)) {
    engine::Log::Errorf("MobileDisableAutoSwitchControls: {} on '{}' has no {}",
                        playerInput->Type().Name(), playerInput->gameObject().name,
                        kNeverAutoSwitch);
    return;
  }
  playerInput->Call(kNeverAutoSwitch, true);
}

}  // namespace game
