#include "content/derby/derby_autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/modes/derby_race/player_derby_script.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"

namespace content {

TR_DEFINE_COMPONENT(DerbyAutopilot) {}

namespace {

constexpr char kPickupTag[] = "life";
constexpr char kOpponentTag[] = "opponent";

engine::GameObject* CarInPlay() {
  game::DerbyModeIGM* igm = game::DerbyModeIGM::ins.Get();
  return igm && igm->Player ? igm->Player.Get() : nullptr;
}

}  // namespace

void DerbyAutopilot::OnEnable() {
  if (auto* input = GetComponent<vehicle::CarUserInput>()) input->SetEnabled(false);
  if (!aim_) aim_ = gameObject().scene()->CreateObject("AutopilotAim");
  auto* driver = GetComponent<vehicle::AIDriver>();
  if (!driver) driver = &gameObject().AddComponent<vehicle::AIDriver>();
  driver->navigationMode = vehicle::NavigationMode::ChaseTarget;
  driver->maximumSpeed = kSpeed;
  driver->SetEnabled(true);
  driver_ = *driver;
  backOff_ = 0;
  sinceSteer_ = kSteerEvery;
}

// The player takes the wheel back at rest.
void DerbyAutopilot::OnDisable() {
  if (driver_) driver_->SetEnabled(false);
  if (auto* car = GetComponent<vehicle::CarController>()) car->controls = {};
  if (auto* input = GetComponent<vehicle::CarUserInput>()) input->SetEnabled(true);
}

void DerbyAutopilot::Update() {
  TakeResetOffer();
  sinceSteer_ += engine::Time::deltaTime();
  if (sinceSteer_ < kSteerEvery) return;
  Steer(sinceSteer_);
  sinceSteer_ = 0;
}

void DerbyAutopilot::Steer(float dt) {
  auto* car = GetComponent<vehicle::CarController>();
  if (!driver_ || !car) return;
  if (backOff_ > 0) {
    backOff_ -= dt;
    car->controls = manoeuvre_;
    if (backOff_ <= 0) driver_->SetEnabled(true);
    return;
  }
  // Slow is not wedged: pulling away from a standstill is slow too. Wedged
  // is slow and going nowhere.
  const engine::Vector3 at = transform().Position();
  if (car->speed() >= kWedgedSpeed || glm::distance(at, wedgedAt_) > kWedgedDistance) {
    wedged_ = 0;
    wedgedAt_ = at;
  } else {
    wedged_ += dt;
  }
  // Circling round a target inside the turn: a reverse turns the nose to it.
  orbiting_ = std::abs(car->controls.steer) > 0.95f ? orbiting_ + dt : 0;
  if (StartBackOff()) return;
  const auto* script = GetComponent<game::PlayerDerbyScript>();
  engine::GameObject* aim = nullptr;
  if (script && script->Health < kRepairBelow) aim = Nearest(kPickupTag);
  if (!aim) aim = Nearest(kOpponentTag);
  target_ = aim;
  if (!aim) {
    driver_->target = nullptr;
    return;
  }
  Aim(*aim);
}

// Pinned where no run-up frees it, it takes the reset the game offers, in
// the frame it is offered.
void DerbyAutopilot::TakeResetOffer() {
  game::DerbyModeIGM* igm = game::DerbyModeIGM::ins.Get();
  if (!igm || !igm->StuckHint || !igm->StuckHint->activeInHierarchy()) return;
  igm->ResetCar();
  ++resetsTaken_;
  backOff_ = 0;
  wedged_ = 0;
  if (driver_) driver_->SetEnabled(true);
}

// Against the target and slow, the ram is spent: pull off it for another
// run-up. Circling round a target inside the turn: straighten out and come
// back at it. Wedged: back out, and if backing out did not free it, pull
// out forward the other way.
bool DerbyAutopilot::StartBackOff() {
  auto* car = GetComponent<vehicle::CarController>();
  const bool rammed =
      target_ && target_->CompareTag(kOpponentTag) && car->speed() < kSpentSpeed &&
      glm::length(target_->transform.Position() - transform().Position()) < kTouching;
  const bool wedged = wedged_ > kWedgedTime;
  const bool orbiting = orbiting_ > kOrbitTime;
  if (!wedged && !rammed && !orbiting) return false;
  const float steer = car->controls.steer;
  if (orbiting && !wedged) {
    manoeuvre_ = {1, 0, 0, 0, 0};
    backOff_ = kRunUpTime;
  } else if (rammed && !wedged) {
    // Off the car it just hit, forward: reversing is slow to get going.
    manoeuvre_ = {1, 0, steer > 0 ? -1.0f : 1.0f, 0, 0};
    backOff_ = kRunUpTime;
  } else if (wedged && reversedLast_) {
    manoeuvre_ = {1, 0, steer > 0 ? -1.0f : 1.0f, 0, 0};
    backOff_ = kRunUpTime;
    reversedLast_ = false;
  } else {
    manoeuvre_ = {0, 1, -steer, 0, 0};
    backOff_ = kBackOffTime;
    reversedLast_ = wedged;
  }
  orbiting_ = 0;
  wedged_ = 0;
  driver_->SetEnabled(false);
  return true;
}

// Through the target, not up to it (a ram wants full speed at the contact),
// and where it will be by the time the car gets there.
void DerbyAutopilot::Aim(engine::GameObject& at) {
  const engine::Vector3 me = transform().Position();
  engine::Vector3 line = at.transform.Position() - me;
  line.y = 0;
  const float distance = glm::length(line);
  // Close by, straight at it: leading a target that circles only runs
  // beside it round the circle.
  const bool close = distance < kCloseRange;
  const float beyond = at.CompareTag(kPickupTag) || close ? 0.0f : kRamThrough;
  const engine::Vector3 through =
      distance > 1e-3f ? line / distance * beyond : engine::Vector3{0, 0, 0};
  engine::Vector3 lead{0, 0, 0};
  if (auto* body = at.GetComponent<engine::Rigidbody>()) {
    // A slow car close by is met across its curve, well ahead of it.
    const bool slow = glm::length(body->velocity()) * 3.6f < kSlowTarget;
    const float ahead = !close ? std::clamp(distance / kClosingSpeed, kMinLead, kMaxLead)
                        : slow ? kMaxLead
                               : kCloseLead;
    lead = body->velocity() * ahead;
  }
  lead.y = 0;
  aim_->transform.SetPosition(at.transform.Position() + lead + through);
  driver_->target = aim_;
  driver_->maximumSpeed = close ? kCloseSpeed : kSpeed;
}

engine::GameObject* DerbyAutopilot::Nearest(const char* tag) const {
  const engine::Vector3 me = transform().Position();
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
  if (game::DerbyModeIGM* igm = game::DerbyModeIGM::ins.Get())
    for (const auto& car : igm->AICar)
      if (car) consider(*car);
  if (best || std::string_view(tag) == kOpponentTag) return best;
  for (auto* c : engine::Engine::Current().FindObjectsOfType<engine::Collider>())
    consider(c->gameObject());
  return best;
}

bool SetDerbyAutopilot(bool on) {
  engine::GameObject* car = CarInPlay();
  if (!car) {
    engine::Log::Warning("autopilot: no derby car in play");
    return false;
  }
  auto* pilot = car->GetComponent<DerbyAutopilot>();
  if (!on) {
    if (pilot) pilot->SetEnabled(false);
    return true;
  }
  if (!pilot)
    car->AddComponent<DerbyAutopilot>();
  else
    pilot->SetEnabled(true);
  return true;
}

bool DerbyAutopilotOn() {
  engine::GameObject* car = CarInPlay();
  auto* pilot = car ? car->GetComponent<DerbyAutopilot>() : nullptr;
  return pilot && pilot->enabled();
}

}  // namespace content
