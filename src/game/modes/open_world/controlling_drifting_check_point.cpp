/*
 * Keeps a 1-based cursor over the gates: passing a gate advances it and swaps which gate is
 * active, a restart rewinds it, and NextTarget and LastPassed read the gates on either side of it.
 * Past the last gate it rests at count + 1, where AllPassed turns true and the next target becomes
 * the finish. DistanceFromCourse ignores the cursor and measures against the whole course.
 */
#include "game/modes/open_world/controlling_drifting_check_point.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

float DistanceToSegment(const engine::Vector2& p, const engine::Vector2& a,
                        const engine::Vector2& b) {
  const engine::Vector2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping keeps the nearest point between a and b; a zero-length segment falls back to a.
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

engine::Vector2 Ground(const engine::Vector3& v) {
  return {v.x, v.z};
}

}  // namespace

TR_DEFINE_COMPONENT(ControllingDriftingCheckPoint) {
  ops.Add("Checking_Drift_CheckPoint", &ControllingDriftingCheckPoint::Checking_Drift_CheckPoint);
  ops.Add("OnRestart_Scene", &ControllingDriftingCheckPoint::OnRestart_Scene);
}

void ControllingDriftingCheckPoint::Start() {
  CurrentCheckpoint_Nu = 1;
}

// With three gates and the cursor at 3, this hides the third, shows nothing and leaves the cursor
// at 4. An unset gate is skipped for display but still counted.
void ControllingDriftingCheckPoint::Checking_Drift_CheckPoint() {
  const int count = static_cast<int>(checkpoints.size());
  // Past the last gate further zones change nothing.
  if (CurrentCheckpoint_Nu < 1 || CurrentCheckpoint_Nu > count) return;
  if (auto& passed = checkpoints[static_cast<size_t>(CurrentCheckpoint_Nu - 1)])
    passed->SetActive(false);
  if (CurrentCheckpoint_Nu < count)
    if (auto& next = checkpoints[static_cast<size_t>(CurrentCheckpoint_Nu)]) next->SetActive(true);
  ++CurrentCheckpoint_Nu;
}

void ControllingDriftingCheckPoint::OnRestart_Scene() {
  CurrentCheckpoint_Nu = 1;
  for (size_t i = 0; i < checkpoints.size(); ++i)
    if (checkpoints[i]) checkpoints[i]->SetActive(i == 0);
}

engine::GameObject* ControllingDriftingCheckPoint::NextTarget() const {
  const int i = CurrentCheckpoint_Nu - 1;
  if (i >= 0 && i < static_cast<int>(checkpoints.size()))
    return checkpoints[static_cast<size_t>(i)].Get();
  return finish.Get();
}

engine::GameObject* ControllingDriftingCheckPoint::LastPassed() const {
  // The cursor names the gate still to pass, so the one before it is two below as an index: at 3
  // this is index 1, the second gate, and at 1 it is -1, which falls through to the start.
  const int i = CurrentCheckpoint_Nu - 2;
  if (i >= 0 && i < static_cast<int>(checkpoints.size()))
    return checkpoints[static_cast<size_t>(i)].Get();
  return start.Get();
}

float ControllingDriftingCheckPoint::DistanceFromCourse(const engine::Vector3& at) const {
  std::vector<engine::Vector2> line;
  if (start) line.push_back(Ground(start->transform.Position()));
  // Unset gates are left out, so the line runs straight between their neighbours.
  for (const auto& gate : checkpoints)
    if (gate) line.push_back(Ground(gate->transform.Position()));
  if (finish) line.push_back(Ground(finish->transform.Position()));
  if (line.empty()) return std::numeric_limits<float>::infinity();
  const engine::Vector2 p = Ground(at);
  float best = glm::length(p - line.front());
  for (size_t i = 1; i < line.size(); ++i)
    best = std::min(best, DistanceToSegment(p, line[i - 1], line[i]));
  return best;
}

}  // namespace game
