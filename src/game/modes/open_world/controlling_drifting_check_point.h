#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// A drift course's gates, in driving order: one shows at a time, and passing
// it shows the next.
class ControllingDriftingCheckPoint : public engine::Component {
  TR_COMPONENT(ControllingDriftingCheckPoint, engine::Component)
 public:
  std::vector<engine::Ref<engine::GameObject>> checkpoints;
  int CurrentCheckpoint_Nu = 1;  // 1-based: the gate showing now

  void Start() override;
  void Checking_Drift_CheckPoint();
  void OnRestart_Scene();
};

}  // namespace game
