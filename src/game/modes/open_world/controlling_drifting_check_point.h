#pragma once

#include <optional>
#include <vector>

#include "engine/core/engine.h"

namespace game {

// A drift course's gates, in driving order: one shows at a time, and passing
// it shows the next. The course runs from its start through the gates to its
// finish; that line is what the map's route and the drift corridor follow.
class ControllingDriftingCheckPoint : public engine::Component {
  TR_COMPONENT(ControllingDriftingCheckPoint, engine::Component)
 public:
  std::vector<engine::Ref<engine::GameObject>> checkpoints;
  engine::Ref<engine::GameObject> start;   // where the car is placed
  engine::Ref<engine::GameObject> finish;  // the finish zone
  int CurrentCheckpoint_Nu = 1;            // 1-based: the gate showing now

  void Start() override;
  void Checking_Drift_CheckPoint();
  void OnRestart_Scene();

  bool AllPassed() const { return CurrentCheckpoint_Nu > static_cast<int>(checkpoints.size()); }
  // The gate to pass next, or the finish once every gate is passed.
  engine::GameObject* NextTarget() const;
  // The gate passed last, or the start before the first.
  engine::GameObject* LastPassed() const;
  // Metres (on the ground) from the course's line: start, gates, finish.
  float DistanceFromCourse(const engine::Vector3& at) const;
};

}  // namespace game
