/*
 * Leads through a list of gates with a 1-based counter. Passing a gate hides it, shows the
 * following one and advances the counter, and a restart returns to the first gate.
 */
#include "game/modes/open_world/controlling_drifting_check_point.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingDriftingCheckPoint) {
  ops.Add("Checking_Drift_CheckPoint", &ControllingDriftingCheckPoint::Checking_Drift_CheckPoint);
  ops.Add("OnRestart_Scene", &ControllingDriftingCheckPoint::OnRestart_Scene);
}

// Sets only the counter; which gate shows at first is left to the scene.
void ControllingDriftingCheckPoint::Start() {
  CurrentCheckpoint_Nu = 1;
}

void ControllingDriftingCheckPoint::Checking_Drift_CheckPoint() {
  const int count = static_cast<int>(checkpoints.size());
  // Past the last gate further zones change nothing.
  if (CurrentCheckpoint_Nu < 1 || CurrentCheckpoint_Nu > count) return;
  if (auto& passed = checkpoints[static_cast<size_t>(CurrentCheckpoint_Nu - 1)])
    passed->SetActive(false);
  if (CurrentCheckpoint_Nu < count)
    if (auto& next = checkpoints[static_cast<size_t>(CurrentCheckpoint_Nu)]) next->SetActive(true);
  // With 3 gates the counter ends at 4, which the range test above then turns away.
  ++CurrentCheckpoint_Nu;
}

void ControllingDriftingCheckPoint::OnRestart_Scene() {
  CurrentCheckpoint_Nu = 1;
  for (size_t i = 0; i < checkpoints.size(); ++i)
    if (checkpoints[i]) checkpoints[i]->SetActive(i == 0);
}

}  // namespace game
