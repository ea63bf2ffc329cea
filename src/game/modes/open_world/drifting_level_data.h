#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// The courses of the drift course scene, one per drift level.
class DriftingLevelData : public engine::Component {
  TR_COMPONENT(DriftingLevelData, engine::Component)
 public:
  std::vector<engine::Ref<engine::GameObject>> DriftLevels;
};

}  // namespace game
