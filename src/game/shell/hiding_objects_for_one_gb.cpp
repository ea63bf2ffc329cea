/*
 * Deactivates the listed objects once at start when system memory is 2800 MB or less; above that
 * nothing changes.
 */
#include "game/shell/hiding_objects_for_one_gb.h"

#include "engine/device/system_info.h"

namespace game {

TR_DEFINE_COMPONENT(HidingObjectsForOneGB) {}

void HidingObjectsForOneGB::Start() {
  if (engine::SystemInfo::systemMemorySize() > kMemoryLimitMB) return;
  for (const auto& object : Objects)
    if (object) object->SetActive(false);
}

}  // namespace game
