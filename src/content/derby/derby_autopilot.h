#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kits/vehicle/vehicle_controls.h"

namespace vehicle {
class AIDriver;
}

namespace content {

// Drives the player's derby car as a player would: the vehicle kit's AI
// driver in chase mode, aimed through the nearest opponent still in play, or
// at a repair when the car is badly hurt; it backs off for a new run-up when
// a ram is spent or the car is wedged. qa's `autopilot`, F8 and the tests all
// drive with it.
class DerbyAutopilot : public engine::Component {
  TR_COMPONENT(DerbyAutopilot, engine::Component)
 public:
  static constexpr float kSpeed = 120;      // km/h
  static constexpr float kCloseSpeed = 50;  // km/h, still a hard hit at the contact
  static constexpr float kCloseRange = 18;  // metres
  static constexpr int kRepairBelow = 50;
  static constexpr float kRamThrough = 6;     // metres past the target
  static constexpr float kClosingSpeed = 14;  // m/s, for the lead on a moving target
  static constexpr float kMaxLead = 1.5f;     // seconds
  // Even close by: a target circling in front is met across the circle.
  static constexpr float kMinLead = 0.8f;
  static constexpr float kCloseLead = 0.3f;
  static constexpr float kSlowTarget = 30;        // km/h
  static constexpr float kWedgedSpeed = 4;        // km/h
  static constexpr float kWedgedTime = 0.8f;      // seconds
  static constexpr float kWedgedDistance = 0.5f;  // metres
  static constexpr float kBackOffTime = 1.4f;
  static constexpr float kRunUpTime = 1.0f;
  static constexpr float kSpentSpeed = 12;  // km/h
  static constexpr float kOrbitTime = 1.5f;
  static constexpr float kTouching = 4.5f;  // metres between the cars' centres
  static constexpr float kSteerEvery = 0.1f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // One decision: the target again, or a back-off for another run-up.
  void Steer(float dt);
  // How often it was pinned long enough to take the reset the game offered.
  int resetsTaken() const { return resetsTaken_; }

 private:
  engine::GameObject* Nearest(const char* tag) const;
  bool StartBackOff();
  void TakeResetOffer();
  void Aim(engine::GameObject& at);

  engine::Ref<vehicle::AIDriver> driver_;
  engine::Ref<engine::GameObject> aim_;
  engine::Ref<engine::GameObject> target_;
  float sinceSteer_ = 0;
  float wedged_ = 0;
  engine::Vector3 wedgedAt_{0, 0, 0};
  float orbiting_ = 0;
  float backOff_ = 0;
  vehicle::VehicleControls manoeuvre_;
  bool reversedLast_ = false;
  int resetsTaken_ = 0;
};

// The derby's switch: hands the player's car in play to the autopilot, or
// back. False (logged) when no derby car is in play.
bool SetDerbyAutopilot(bool on);
bool DerbyAutopilotOn();

}  // namespace content
