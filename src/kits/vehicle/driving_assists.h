#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/subsystem.h"
#include "kits/vehicle/vehicle_controls.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace vehicle {

// The player's driving assists. They shape the player's input only: the car
// itself, the AI drivers and the autopilot never see them.
class DrivingAssists : public engine::Subsystem {
 public:
  // Steering rates in full lock per second; at kInstantSteer keys steer at once.
  static constexpr float kMinSteerRate = 1.0f;
  static constexpr float kInstantSteer = 20.0f;

  // The running engine's assists (created on first use).
  static DrivingAssists& Current();

  bool autoAccelerate() const { return autoAccelerate_; }
  bool edgeBrake() const { return edgeBrake_; }
  float steerRate() const { return steerRate_; }
  float returnRate() const { return returnRate_; }
  void SetAutoAccelerate(bool on);
  void SetEdgeBrake(bool on);
  void SetSteerRate(float rate);   // how fast a held key turns the wheel
  void SetReturnRate(float rate);  // how fast it comes back when let go
  void ResetToDefaults();
  uint64_t revision() const { return revision_; }

 private:
  bool autoAccelerate_ = false;
  bool edgeBrake_ = false;
  float steerRate_ = kInstantSteer;
  float returnRate_ = kInstantSteer;
  uint64_t revision_ = 0;
};

// One player vehicle's assisted input: it remembers the smoothed steering
// between frames.
class AssistedInput {
 public:
  // `analogueSteer`: the steering came from a stick or wheel, which is never
  // smoothed. `vehicle` is the body that drives, for the edge probe.
  VehicleControls Apply(VehicleControls raw, bool analogueSteer, const engine::GameObject& vehicle,
                        float dt);
  float steer() const { return steer_; }
  // Whether the edge brake held the car back this frame.
  bool braking() const { return edgeBraking_; }

 private:
  float SmoothSteer(float target, float dt);
  static bool EdgeAhead(const engine::GameObject& vehicle);

  float steer_ = 0;
  bool edgeBraking_ = false;
};

}  // namespace vehicle
