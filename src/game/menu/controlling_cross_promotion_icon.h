#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// A promotion strip that shows three title icons in turn, 3 s each.
class ControllingCrossPromotionIcon : public engine::Component {
  TR_COMPONENT(ControllingCrossPromotionIcon, engine::Component)
 public:
  std::vector<engine::Ref<engine::GameObject>> CrossPromtionGameIcons;

  void OnEnable() override;

 private:
  engine::Routine Rotate();
  void ShowOnly(size_t icon);
};

}  // namespace game
