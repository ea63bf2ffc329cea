#include "kits/vehicle/controls_track.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vehicle {

bool SameControls(const VehicleControls& a, const VehicleControls& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool ControlsTrack::PoseAt(float t, TrackPose& out) const {
  if (poses.empty()) return false;
  const float sample = std::max(t, 0.0f) / (kStep * static_cast<float>(std::max(poseEvery, 1)));
  const auto i = static_cast<size_t>(sample);
  if (i + 1 >= poses.size()) {
    out = poses.back();
    return true;
  }
  const float f = sample - static_cast<float>(i);
  out.position = poses[i].position + (poses[i + 1].position - poses[i].position) * f;
  out.rotation = glm::slerp(poses[i].rotation, poses[i + 1].rotation, f);
  return true;
}

}  // namespace vehicle
