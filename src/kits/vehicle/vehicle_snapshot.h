#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/physics/rigidbody.h"

namespace vehicle {

class CarController;

// Everything a car's next physics step depends on: its body to the bit, the
// engine, gearbox and steering, and each wheel's suspension and spin. Put
// back, the car drives on from there exactly as it did, given the same
// controls and the same ground.
struct VehicleSnapshot {
  static constexpr size_t kWheels = 4;
  struct Wheel {
    bool grounded = false;
    float travel = 0, compression = 0, lastCompression = 0, spinSpeed = 0, spinAngle = 0;
    float motorTorque = 0, brakeTorque = 0, steerAngle = 0, forwardGrip = 1, sidewaysGrip = 1;
    engine::Vector3 hitPoint{0, 0, 0}, hitNormal{0, 1, 0};
    float hitForce = 0, hitForwardSlip = 0, hitSidewaysSlip = 0;
  };
  engine::Rigidbody::State body;
  int gear = 0;
  float shiftTimer = 0, engineRPM = 0, forwardSpeed = 0, wheelAngle = 0, driftAngle = 0;
  bool reversing = false, drifting = false, nitro = false;
  float maxspeed = 200;  // a mode's nitro raises it for a while
  std::array<Wheel, kWheels> wheels{};

  // As plain numbers, for a file: every field, bools and counts exactly.
  static constexpr size_t kFloats = 53 + 10 + kWheels * 20;
  std::array<float, kFloats> ToFloats() const;
  // False when the numbers are not a snapshot (a flag or count out of range,
  // a number not finite).
  static bool FromFloats(std::span<const float> in, VehicleSnapshot& out);
};

// The car's state now, and the car put back in a saved one.
VehicleSnapshot TakeSnapshot(const CarController& car);
void RestoreSnapshot(CarController& car, const VehicleSnapshot& s);

}  // namespace vehicle
