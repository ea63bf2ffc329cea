#pragma once

#include <functional>
#include <vector>

#include "engine/core/engine.h"

namespace slidepuzzle {

// A point of the runner's route in board units, and the tile whose centre it
// is (stars are collected there).
struct RoutePoint {
  engine::Vector2 position{0, 0};
  engine::Ref<engine::GameObject> tile;
};

// Travels a finished route on the board and collects the star pickups
// (children tagged "star-collectable") of the tiles it passes. Until it
// moves it is turned by startDirection (1: -90 degrees, 2: +90); on reaching
// the goal by stopDirection (1: +90, 2: -90); 0 leaves the turn alone. On the
// way it faces where it goes (0 is up the screen).
class PuzzleRunner : public engine::Component {
  TR_COMPONENT(PuzzleRunner, engine::Component)
 public:
  static constexpr char kStarTag[] = "star-collectable";

  int startDirection = 0;
  int stopDirection = 0;
  float speed = 260;  // board units a second

  std::vector<std::function<void(engine::GameObject& star)>> onStarCollected;
  std::vector<std::function<void(int stars)>> onGoalReached;

  void Place(const engine::Vector2& position);
  // Sets the counter and, while the runner waits, turns it at once.
  void SetStartDirection(int counter);
  void Run(std::vector<RoutePoint> route);
  void Stop();
  bool running() const { return running_; }
  bool reachedGoal() const { return reachedGoal_; }
  int starsCollected() const { return stars_; }
  float Turn() const;

  void Update() override;

 private:
  void SetTurn(float degrees);
  void Arrive(const RoutePoint& point);
  void ApplyStartTurn();

  std::vector<RoutePoint> route_;
  size_t next_ = 0;
  bool running_ = false;
  bool reachedGoal_ = false;
  int stars_ = 0;
};

}  // namespace slidepuzzle
