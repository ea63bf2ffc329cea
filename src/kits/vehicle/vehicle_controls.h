#pragma once

namespace vehicle {

// What a driver asks of a car this frame. The player's input and the AI
// driver fill the same controls, so a car never knows who drives it.
struct VehicleControls {
  float throttle = 0;   // 0..1
  float brake = 0;      // 0..1; at a standstill it backs the car up
  float steer = 0;      // -1 (left) .. 1 (right)
  float handbrake = 0;  // 0..1, rear wheels
  float nitro = 0;      // above 0 while the nitro is asked for
};

}  // namespace vehicle
