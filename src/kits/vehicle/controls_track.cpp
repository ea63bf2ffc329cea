/*
 * Compares controls by their bits and finds the pose of a recorded drive at a given time by
 * blending the two samples around it.
 */
#include "kits/vehicle/controls_track.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vehicle {

// Bit for bit, so a replay feeds back exactly what was recorded (a -0 stays -0).
bool SameControls(const VehicleControls& a, const VehicleControls& b) {
  const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  return bits(a.throttle) == bits(b.throttle) && bits(a.brake) == bits(b.brake) &&
         bits(a.steer) == bits(b.steer) && bits(a.handbrake) == bits(b.handbrake) &&
         bits(a.nitro) == bits(b.nitro);
}

bool ControlsTrack::PoseAt(float t, TrackPose& out) const {
  if (poses.empty()) return false;
  // Time becomes a fractional sample index: with a pose every 5 steps of 0.02 s, t = 0.25 gives
  // 2.5, halfway between poses 2 and 3. Negative times count as the start.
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
