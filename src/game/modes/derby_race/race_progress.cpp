/*
 * Follows one car round the course by counting gates passed in order. Each physics step first
 * judges the driving direction, then tests whether the car went through the plane of the next
 * gate; only that crossing raises the count. Lap, next gate, distance and standing value are all
 * worked out from that single count, so they cannot disagree.
 */
#include "game/modes/derby_race/race_progress.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// Slower than this (m/s) the car is not driving anywhere.
constexpr float kMovingSpeed = 3;
// The cosine of 120 degrees: the car must head more than that far away from the course direction.
constexpr float kWrongWayDot = -0.5f;
// A gap larger than this is a jump (a respawn), not a crossing.
constexpr float kLongestStep = 8;
}  // namespace

TR_DEFINE_COMPONENT(RaceProgress) {}

int RaceProgress::Lap() const {
  const int n = static_cast<int>(gates.size());
  if (n == 0) return 1;
  // With 5 gates and 3 laps, 7 passed gives 7 / 5 + 1 = 2; all 15 passed would give 4, so the
  // clamp holds it at 3.
  return std::clamp(passed / n + 1, 1, std::max(1, laps));
}

GameObject* RaceProgress::NextGate() const {
  if (gates.empty() || CourseDone()) return nullptr;
  return gates[static_cast<size_t>(passed) % gates.size()].Get();
}

GameObject* RaceProgress::LastGate() const {
  if (gates.empty() || passed <= 0) return nullptr;
  return gates[static_cast<size_t>(passed - 1) % gates.size()].Get();
}

float RaceProgress::DistanceToNext() const {
  const GameObject* next = NextGate();
  return next ? glm::length(next->transform.Position() - transform().Position()) : 0.0f;
}

float RaceProgress::Along() const {
  if (CourseDone()) return static_cast<float>(passed);
  // Checkpoints stand tens of metres apart: a fraction of a checkpoint a metre.
  return static_cast<float>(passed) - std::min(DistanceToNext(), 999.0f) / 1000.0f;
}

bool RaceProgress::CrossFinish() {
  if (finished || !CourseDone()) return false;
  finished = true;
  return true;
}

bool RaceProgress::InsideGateWidth(const GameObject& gate, const Vector3& at) const {
  // Turned into the gate's own axes, so x is sideways and y is height whichever way the gate
  // faces.
  const Vector3 local = glm::inverse(gate.transform.Rotation()) * (at - gate.transform.Position());
  return std::abs(local.x) <= gateHalfWidth && std::abs(local.y) <= gateHalfHeight;
}

float RaceProgress::DepthPast(const GameObject& gate, const Vector3& at) const {
  return glm::dot(at - gate.transform.Position(), gate.transform.Forward());
}

void RaceProgress::Start() {
  lastDepthKnown_ = false;
}

void RaceProgress::FixedUpdate() {
  WatchDirection(engine::Time::fixedDeltaTime());
  const GameObject* gate = NextGate();
  if (!gate) return;
  const Vector3 at = transform().Position();
  const float depth = DepthPast(*gate, at);
  // Through the gate's plane from before it to past it, between its posts.
  const bool crossed = lastDepthKnown_ && lastDepth_ < 0 && depth >= 0 &&
                       depth - lastDepth_ < kLongestStep && InsideGateWidth(*gate, at);
  lastDepth_ = depth;
  lastDepthKnown_ = true;
  if (!crossed) return;
  ++passed;
  // The stored depth belongs to the gate just passed; the next step must measure afresh against
  // the new one.
  lastDepthKnown_ = false;
}

void RaceProgress::WatchDirection(float dt) {
  const GameObject* next = NextGate();
  const GameObject* last = LastGate();
  const auto* body = GetComponent<engine::Rigidbody>();
  if (!next || !body) {
    wrongWay = false;
    return;
  }
  // Before the first gate there is no leg to measure, so the gate's own facing serves as the
  // course.
  Vector3 course = next->transform.Forward();
  if (last) course = next->transform.Position() - last->transform.Position();
  course.y = 0;
  Vector3 v = body->velocity();
  v.y = 0;
  const float speed = glm::length(v);
  const float len = glm::length(course);
  if (speed < kMovingSpeed || len < 1e-3f) {
    wrongFor_ = 0;
    wrongWay = false;
    return;
  }
  const bool backwards = glm::dot(v / speed, course / len) < kWrongWayDot;
  // One step in a good direction clears the count, so only an unbroken stretch raises the warning.
  wrongFor_ = backwards ? wrongFor_ + dt : 0;
  wrongWay = wrongFor_ >= kWrongWayTime;
}

}  // namespace game
