/*
 * Moves an object along a list of points at constant speed, frame by frame. Run places it on the
 * first point and collects the stars there; Update then heads for next_ and collects on each
 * arrival, until the points run out and the goal callbacks get the star count. Stop halts it where
 * it is.
 */
#include "kits/slidepuzzle/puzzle_runner.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace slidepuzzle {

TR_DEFINE_COMPONENT(PuzzleRunner) {
  ops.Add("Stop", &PuzzleRunner::Stop);
}

namespace {
engine::Vector2 PositionOf(const engine::GameObject& g) {
  auto* rect = g.GetComponent<engine::RectTransform>();
  return rect ? rect->anchoredPosition : engine::Vector2{0, 0};
}
}  // namespace

void PuzzleRunner::Place(const engine::Vector2& position) {
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = position;
}

float PuzzleRunner::Turn() const {
  return engine::ToEuler(transform().localRotation).z;
}

void PuzzleRunner::SetTurn(float degrees) {
  transform().localRotation = engine::Euler(0, 0, degrees);
}

void PuzzleRunner::ApplyStartTurn() {
  if (startDirection == 1) SetTurn(-90);
  if (startDirection == 2) SetTurn(90);
}

void PuzzleRunner::SetStartDirection(int counter) {
  startDirection = counter;
  if (!running_ && !reachedGoal_) ApplyStartTurn();
}

void PuzzleRunner::Run(std::vector<RoutePoint> route) {
  route_ = std::move(route);
  next_ = 0;
  stars_ = 0;
  reachedGoal_ = false;
  // An empty route leaves the runner idle, with reachedGoal_ false and no goal callback.
  running_ = !route_.empty();
  if (!running_) return;
  Place(route_[0].position);
  ApplyStartTurn();
  Arrive(route_[0]);
  next_ = 1;
}

void PuzzleRunner::Stop() {
  running_ = false;
}

void PuzzleRunner::Arrive(const RoutePoint& point) {
  if (!point.tile) return;
  for (const auto& child : point.tile->Children()) {
    // Collected stars are inactive, so passing a tile twice counts its star once.
    if (!child->CompareTag(kStarTag) || !child->activeSelf()) continue;
    child->SetActive(false);
    ++stars_;
    for (auto& fn : onStarCollected) fn(*child);
  }
}

void PuzzleRunner::Update() {
  if (!running_) return;
  float step = speed * engine::Time::deltaTime();
  // One frame may cover several points: with a step of 10 and the next point 4 away, the other 6
  // go toward the point after it. running_ is tested again because a star callback may call Stop.
  while (running_ && step > 0) {
    if (next_ >= route_.size()) {
      running_ = false;
      reachedGoal_ = true;
      if (stopDirection == 1) SetTurn(90);
      if (stopDirection == 2) SetTurn(-90);
      for (auto& fn : onGoalReached) fn(stars_);
      return;
    }
    const engine::Vector2 at = PositionOf(gameObject());
    const engine::Vector2 to = route_[next_].position;
    const engine::Vector2 gap = to - at;
    const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    // Up gives 0 and right gives -90. A tiny gap has no usable direction, so the heading stays.
    if (distance > 0.01f) SetTurn(glm::degrees(std::atan2(-gap.x, gap.y)));
    if (distance > step) {
      Place(at + gap * (step / distance));
      return;
    }
    Place(to);
    step -= distance;
    Arrive(route_[next_]);
    ++next_;
  }
}

}  // namespace slidepuzzle
