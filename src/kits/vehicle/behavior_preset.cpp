/*
 * Builds a five-entry table in which the index is the preset's identity, so reordering entries
 * changes what each number means; values not assigned here keep the struct's defaults.
 */
#include "kits/vehicle/behavior_preset.h"

namespace vehicle {

std::vector<BehaviorPreset> DefaultBehaviorPresets() {
  std::vector<BehaviorPreset> p(5);
  p[0].name = "Simulator";

  p[1].name = "Racing";
  p[1].frontGrip = p[1].rearGrip = 1.1f;
  p[1].tractionHelper = true;
  p[1].stabilityHelper = 0.3f;
  p[1].angularDrag = 0.1f;

  p[2].name = "Drift";
  p[2].frontGrip = 1.0f;
  p[2].rearGrip = 0.55f;
  p[2].counterSteering = 0.6f;
  p[2].angularDrag = 0.1f;
  // With the car's default 15 degrees this gives 22.5, which SteerLimit still caps at steerAngle.
  p[2].highSpeedSteerFactor = 1.5f;

  p[3].name = "Semi-arcade";
  p[3].frontGrip = 1.15f;
  p[3].rearGrip = 1.1f;
  p[3].tractionHelper = true;
  p[3].steeringHelper = 0.3f;
  p[3].stabilityHelper = 0.5f;
  p[3].angularDrag = 0.5f;

  p[4].name = "Arcade";
  p[4].frontGrip = p[4].rearGrip = 1.3f;
  p[4].tractionHelper = true;
  p[4].steeringHelper = 0.7f;
  p[4].stabilityHelper = 1.0f;
  p[4].angularDrag = 1.0f;
  return p;
}

}  // namespace vehicle
