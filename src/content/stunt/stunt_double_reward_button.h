#pragma once

#include "engine/core/engine.h"

namespace content::stunt_scene {

// The result panel's doubled-reward button goes away once its grant arrived,
// so one result is doubled once.
class StuntDoubleRewardButton : public engine::Component {
  TR_COMPONENT(StuntDoubleRewardButton, engine::Component)
 public:
  void Update() override;
};

}  // namespace content::stunt_scene
