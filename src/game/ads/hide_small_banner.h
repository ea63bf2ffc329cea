#pragma once

#include "engine/core/engine.h"

namespace game {

// Put on a UI object: hides the portrait top banner when it starts and once
// more a second later, for a banner whose load was still under way.
class HideSmallBanner : public engine::Component {
  TR_COMPONENT(HideSmallBanner, engine::Component)
 public:
  void Start() override;
  void Hide_SmallBanner_Repeat();
};

}  // namespace game
