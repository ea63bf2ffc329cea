#pragma once

#include <algorithm>
#include <limits>

#include "derby_test_support.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"

// Drives the player's car in a derby as a player would: the vehicle kit's AI
// driver in chase mode, aimed at the nearest opponent still in play, or at a
// repair when the car is badly hurt.
class DerbyAutopilot {
 public:
  static constexpr float kSpeed = 120;  // km/h
  static constexpr int kRepairBelow = 40;
  static constexpr float kRamThrough = 6;     // metres past the target
  static constexpr float kClosingSpeed = 14;  // m/s, for the lead on a moving target
  static constexpr float kMaxLead = 1.5f;     // seconds
  static constexpr float kWedgedSpeed = 4;    // km/h
  static constexpr float kWedgedTime = 0.8f;  // seconds
  static constexpr float kBackOffTime = 1.4f;
  static constexpr float kSpentSpeed = 12;  // km/h
  static constexpr float kOrbitTime = 1.5f;
  static constexpr float kTouching = 4.5f;  // metres between the cars' centres

  explicit DerbyAutopilot(DerbyHost& d) : d_(d) {
    engine::GameObject& car = d.Player();
    if (auto* input = car.GetComponent<vehicle::CarUserInput>()) input->SetEnabled(false);
    aim_ = d.Player().scene()->CreateObject("AutopilotAim");
    auto& driver = car.AddComponent<vehicle::AIDriver>();
    driver.navigationMode = vehicle::NavigationMode::ChaseTarget;
    driver.maximumSpeed = kSpeed;
    driver_ = driver;
  }

  // Call it every tenth of a second or so: picks the target again, and backs
  // off for a new run-up when the car is wedged against something.
  void Steer(float dt) {
    if (!driver_ || !d_.Igm().Player) return;
    auto* car = d_.Player().GetComponent<vehicle::CarController>();
    if (backOff_ > 0) {
      backOff_ -= dt;
      car->controls = {0, 1, reverseSteer_, 0, 0};
      if (backOff_ <= 0) driver_->SetEnabled(true);
      return;
    }
    wedged_ = car->speed() < kWedgedSpeed ? wedged_ + dt : 0;
    // Against the target and slow: the ram is spent; back off for another run-up.
    const bool rammed =
        target_ && car->speed() < kSpentSpeed &&
        glm::length(target_->transform.Position() - d_.Player().transform.Position()) < kTouching;
    // Circling round a target inside the turn: a reverse turns the nose to it.
    orbiting_ = std::abs(car->controls.steer) > 0.95f ? orbiting_ + dt : 0;
    if (wedged_ > kWedgedTime || rammed || orbiting_ > kOrbitTime) {
      orbiting_ = 0;
      wedged_ = 0;
      backOff_ = kBackOffTime;
      reverseSteer_ = -car->controls.steer;
      driver_->SetEnabled(false);
      return;
    }
    engine::GameObject* aim = nullptr;
    target_ = nullptr;
    if (d_.PlayerScript().Health < kRepairBelow) aim = Nearest("life");
    if (!aim) aim = Nearest("opponent");
    target_ = aim;
    if (!aim) {
      driver_->target = nullptr;
      return;
    }
    // Through the target, not up to it: a ram wants full speed at the contact.
    const engine::Vector3 me = d_.Player().transform.Position();
    engine::Vector3 line = aim->transform.Position() - me;
    line.y = 0;
    const float beyond = aim->CompareTag("life") ? 0.0f : kRamThrough;
    const engine::Vector3 through =
        glm::length(line) > 1e-3f ? glm::normalize(line) * beyond : engine::Vector3{0, 0, 0};
    // Where the target will be by the time the car gets there.
    engine::Vector3 lead{0, 0, 0};
    if (auto* body = aim->GetComponent<engine::Rigidbody>())
      lead = body->velocity() * std::min(glm::length(line) / kClosingSpeed, kMaxLead);
    lead.y = 0;
    aim_->transform.SetPosition(aim->transform.Position() + lead + through);
    driver_->target = aim_;
  }

 private:
  engine::GameObject* Nearest(const char* tag) {
    const engine::Vector3 me = d_.Player().transform.Position();
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](engine::GameObject& g) {
      if (!g.activeInHierarchy() || !g.CompareTag(tag)) return;
      const float distance = glm::length(g.transform.Position() - me);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = &g;
      }
    };
    for (const auto& car : d_.Igm().AICar)
      if (car) consider(*car);
    for (auto* c : d_.host->engine().FindObjectsOfType<engine::Collider>())
      consider(c->gameObject());
    return best;
  }

  DerbyHost& d_;
  engine::Ref<vehicle::AIDriver> driver_;
  engine::Ref<engine::GameObject> aim_;
  engine::Ref<engine::GameObject> target_;
  float wedged_ = 0;
  float orbiting_ = 0;
  float backOff_ = 0;
  float reverseSteer_ = 0;
};
