#pragma once

namespace engine {
struct Collision;
}

namespace vehicle {

// Asks the pad for a rumble when the player's vehicle hits something hard or
// lands from a jump, stronger the harder it was.
class ImpactRumble {
 public:
  static constexpr float kHardHit = 6.0f;        // m/s of closing speed
  static constexpr float kAirborneTime = 0.35f;  // seconds off the ground before a landing counts

  void OnHit(const engine::Collision& collision);
  // Each frame: whether the vehicle stands on the ground and how fast it moves up.
  void Track(bool grounded, float verticalSpeed, float dt);
  // A crash the vehicle reports itself (a rider thrown off).
  void OnCrash();

 private:
  float airborne_ = 0;
  float fallSpeed_ = 0;
};

}  // namespace vehicle
