#pragma once

#include "engine/core/engine.h"

namespace game {

// Put on a UI object: enabling it shows the box banner.
class ShowBanner : public engine::Component {
  TR_COMPONENT(ShowBanner, engine::Component)
 public:
  void OnEnable() override;
};

}  // namespace game
