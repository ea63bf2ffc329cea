#include "game/menu/hiding_objects_after_activating_true.h"

namespace game {

TR_DEFINE_COMPONENT(HidingObjectsAfterActivatingTrue) {
  ops.Add("HideObject", &HidingObjectsAfterActivatingTrue::HideObject);
}

// Shown again before the time is up, it counts from the latest showing.
void HidingObjectsAfterActivatingTrue::OnEnable() {
  CancelInvoke("HideObject");
  Invoke("HideObject", kHideAfter);
}

void HidingObjectsAfterActivatingTrue::HideObject() {
  gameObject().SetActive(false);
}

}  // namespace game
