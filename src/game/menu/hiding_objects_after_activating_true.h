#pragma once

#include "engine/core/engine.h"

namespace game {

// For overlays that vanish by themselves: 1.5 s after its object is shown,
// the object hides again.
class HidingObjectsAfterActivatingTrue : public engine::Component {
  TR_COMPONENT(HidingObjectsAfterActivatingTrue, engine::Component)
 public:
  static constexpr float kHideAfter = 1.5f;

  void OnEnable() override;
  void HideObject();
};

}  // namespace game
