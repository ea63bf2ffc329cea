#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "kits/vehicle/vehicle_controls.h"

namespace vehicle {

// Whether two controls are the same to the bit (a replay needs exactly what
// was driven).
bool SameControls(const VehicleControls& a, const VehicleControls& b);

struct TrackPose {
  engine::Vector3 position{0, 0, 0};
  engine::Quaternion rotation{1, 0, 0, 0};
};

// A recorded drive: the controls the vehicle used at every physics step from
// the first, and its pose every `poseEvery` steps (for a ghost, which is
// drawn where the run went rather than simulated).
struct ControlsTrack {
  static constexpr int kPoseEvery = 5;
  static constexpr float kStep = 0.02f;  // seconds of game time a step

  std::vector<VehicleControls> steps;
  std::vector<TrackPose> poses;  // poses[i] at the start of step i * poseEvery
  int poseEvery = kPoseEvery;

  float seconds() const { return static_cast<float>(steps.size()) * kStep; }
  bool empty() const { return steps.empty(); }
  // Where the run was `t` seconds after its first step, between the
  // samples; the last sample past the end. False when there is none.
  bool PoseAt(float t, TrackPose& out) const;
};

}  // namespace vehicle
