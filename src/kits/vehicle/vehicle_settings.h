#pragma once

#include <vector>

#include "engine/core/subsystem.h"
#include "kits/vehicle/behavior_preset.h"

namespace vehicle {

// How a phone player steers: on-screen buttons, tilting the phone, or an
// on-screen steering wheel.
enum class MobileControlMode { TouchScreen = 0, Tilt = 1, SteeringWheel = 2 };

// What a vehicle camera starts from when one is made.
struct VehicleCameraTemplate {
  float distance = 6;  // behind the target, metres
  float height = 2;    // above it
  float pitch = 7;     // degrees looking down
  float rotationDamping = 3;
  float minFieldOfView = 55;
  float maxFieldOfView = 65;
  bool autoFocus = false;
};

// Settings every vehicle of the running game shares, kept across scene loads.
class VehicleSettings : public engine::Subsystem {
 public:
  // The running engine's settings (created on first use).
  static VehicleSettings& Current();

  MobileControlMode mobileController = MobileControlMode::TouchScreen;
  // Turns off every vehicle particle effect (smoke, nitro flames, trails).
  bool dontUseAnyParticleEffects = false;
  VehicleCameraTemplate cameraTemplate;
  std::vector<BehaviorPreset> behaviorTypes = DefaultBehaviorPresets();

  int selectedBehaviorIndex() const { return selectedBehavior_; }
  // Selects a preset; cars take it when their SetBehavior is called. An
  // unknown number is logged and changes nothing.
  void SetBehavior(int index);
  const BehaviorPreset& selectedBehavior() const;

 private:
  int selectedBehavior_ = 0;
};

}  // namespace vehicle
