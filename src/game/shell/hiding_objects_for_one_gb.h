#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "game/shell/memory_tiers.h"

namespace game {

// Hides heavy scenery on devices with little memory.
class HidingObjectsForOneGB : public engine::Component {
  TR_COMPONENT(HidingObjectsForOneGB, engine::Component)
 public:
  static constexpr int kMemoryLimitMB = memory::kHeavySceneryMB;

  // Empty entries are allowed.
  std::vector<engine::Ref<engine::GameObject>> Objects;

  void Start() override;
};

}  // namespace game
