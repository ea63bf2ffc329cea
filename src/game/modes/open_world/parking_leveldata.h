#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// The courses of the parking course scene, one per parking level.
class ParkingLeveldata : public engine::Component {
  TR_COMPONENT(ParkingLeveldata, engine::Component)
 public:
  std::vector<engine::Ref<engine::GameObject>> ParkingLevels;
};

}  // namespace game
