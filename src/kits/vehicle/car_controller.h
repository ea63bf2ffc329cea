#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kits/vehicle/behavior_preset.h"
#include "kits/vehicle/vehicle_controls.h"
#include "kits/vehicle/wheel_collider.h"

namespace engine {
class Rigidbody;
}

namespace vehicle {

enum class DriveType { FWD, RWD, AWD };

// Index of a corner in the wheel arrays.
enum WheelIndex { kFrontLeft = 0, kFrontRight = 1, kRearLeft = 2, kRearRight = 3 };

// A car on four raycast wheels: an engine with a torque curve between its
// minimum and maximum speed, automatic gears, brakes, a handbrake, steering
// that narrows with speed, a speed cap, drift detection and a nitro hook.
// Whoever drives writes `controls`; the car reads them every physics step.
//
// Fields are read every step, so the game may retune a car while it drives.
// Wheels left unset are taken from the WheelColliders below the car by where
// they sit (front is +Z, left is -X).
class CarController : public engine::Component {
  TR_COMPONENT(CarController, engine::Component)
 public:
  std::array<engine::Ref<WheelCollider>, 4> wheelColliders;
  // Drawn wheels, posed from their colliders when a frame is drawn (and when
  // the car stops, so they stay where it left them).
  std::array<engine::Ref<engine::GameObject>, 4> wheelModels;

  VehicleControls controls;
  // Sees, and may replace, the controls each step just before the car uses them.
  std::function<void(VehicleControls&)> controlsTap;
  // Off: the driver's controls are ignored and the brakes hold the car.
  bool canControl = true;
  DriveType driveType = DriveType::RWD;

  float maxspeed = 200;                    // km/h; the engine gives no more above it
  float steerAngle = 40;                   // degrees, at a standstill
  float highspeedsteerAngle = 15;          // degrees, from the speed below on
  float highspeedsteerAngleAtspeed = 100;  // km/h
  float steerSpeed = 200;                  // degrees per second the front wheels turn

  float maxEngineTorque = 500;        // newton metres
  float maxEngineTorqueAtRPM = 4500;  // engine speed of the peak
  float minEngineRPM = 1000;
  float maxEngineRPM = 7000;
  int totalGears = 6;
  float brakeTorque = 2500;      // newton metres per wheel at full brake
  float handbrakeTorque = 6000;  // rear wheels
  float reverseTorque = 600;     // total, backing up
  float maxReverseSpeed = 30;    // km/h

  float aerodynamicDrag = 0.35f;  // newtons per (m/s)^2
  float downforce = 1.5f;         // newtons per (m/s)^2, while grounded

  // The rear slides beyond this angle (degrees between heading and motion)
  // above driftMinimumSpeed: the car is drifting.
  float driftAngleThreshold = 12;
  float driftMinimumSpeed = 15;  // km/h

  // Nitro: while controls.nitro is above 0 the engine gives this much more.
  bool useNOS = true;
  float nitroTorqueMultiplier = 1.6f;
  // Shown while the nitro burns, unless the global settings turn every
  // particle effect off.
  std::vector<engine::Ref<engine::GameObject>> nitroEffects;
  // Called when the nitro starts or stops burning while the car runs.
  std::function<void(bool burning)> onNitro;

  // ---- what the car is doing ----
  float speed() const { return std::abs(forwardSpeed_); }  // km/h
  float forwardSpeed() const { return forwardSpeed_; }     // km/h, negative backing up
  float engineRPM() const { return engineRPM_; }
  int currentGear() const { return gear_; }
  bool isReversing() const { return reversing_; }
  bool isDrifting() const { return drifting_; }
  float driftAngle() const { return driftAngle_; }  // degrees, 0 when not sliding
  bool nitroActive() const { return nitro_; }
  // The front wheels' angle now, degrees.
  float currentSteerAngle() const { return wheelAngle_; }
  // The widest front-wheel angle allowed at the current speed.
  float SteerLimit() const;
  int groundedWheels() const;
  const BehaviorPreset& behavior() const { return preset_; }
  engine::Rigidbody* rigidbody() const { return body_.Get(); }

  // ---- operations ----
  // Takes the behaviour preset selected on the global vehicle settings.
  void SetBehavior();
  // Upright, a little above the ground below, facing the same way, at rest.
  void ResetCar();
  void SetCanControl(bool on) { canControl = on; }
  void SetDriveType(int type);  // 0 front, 1 rear, 2 all-wheel

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void PrepareDraw() override;

 private:
  friend struct VehicleSnapshotAccess;  // a replay puts the car back exactly
  bool EnsureSetup();
  void FindWheels();
  void UpdateGearing();
  void Steer(float dt, float input, const engine::Quaternion& bodyRotation);
  void Drive(float dt, float throttle, float brake, float handbrake);
  void ShiftGears(float dt);
  float TorqueCurve(float rpm) const;
  void ApplyHelpers(float dt, const engine::Quaternion& bodyRotation);
  void ApplyAero(const engine::Quaternion& bodyRotation);
  void DetectDrift();
  void UpdateNitro(bool on);
  void PoseWheelModels();

  engine::Ref<engine::Rigidbody> body_;
  BehaviorPreset preset_;
  std::array<float, 4> baseForwardGrip_{1, 1, 1, 1};
  std::array<float, 4> baseSidewaysGrip_{1, 1, 1, 1};
  std::array<engine::Quaternion, 4> modelRest_{};
  bool setup_ = false;
  bool presetTaken_ = false;
  float wheelbase_ = 2.5f;
  // Top speed of each gear at the maximum engine speed, km/h.
  std::vector<float> gearTopSpeed_;
  float gearingFor_ = -1;
  int gearsFor_ = -1;
  int gear_ = 0;
  float shiftTimer_ = 0;
  float engineRPM_ = 0;
  float forwardSpeed_ = 0;
  float wheelAngle_ = 0;
  bool reversing_ = false;
  bool drifting_ = false;
  float driftAngle_ = 0;
  bool nitro_ = false;
};

}  // namespace vehicle
