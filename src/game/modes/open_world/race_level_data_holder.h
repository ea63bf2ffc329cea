#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// Objects a zone wakes: the open world's traffic car activates the first.
class RaceLevelDataHolder : public engine::Component {
  TR_COMPONENT(RaceLevelDataHolder, engine::Component)
 public:
  std::vector<engine::Ref<engine::GameObject>> RaceLevelData_Array;
};

}  // namespace game
