#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

// On every car of a circuit race: the checkpoints it has driven through, in
// order and lap after lap. The finish counts a car only once its course is
// done, so a car can neither cut the course nor win by waiting at the line.
class RaceProgress : public engine::Component {
  TR_COMPONENT(RaceProgress, engine::Component)
 public:
  // Driving the wrong way this long shows the warning.
  static constexpr float kWrongWayTime = 1.2f;

  // One lap's checkpoints, in course order.
  std::vector<engine::Ref<engine::GameObject>> gates;
  int laps = 1;
  // A checkpoint is driven through within this of its middle, sideways.
  float gateHalfWidth = 9;
  float gateHalfHeight = 6;

  // Checkpoints passed in order, over every lap.
  int passed = 0;
  bool finished = false;
  bool wrongWay = false;

  int Required() const { return static_cast<int>(gates.size()) * laps; }
  bool CourseDone() const { return passed >= Required(); }
  // The lap the car is on, 1-based, at most `laps`.
  int Lap() const;
  // The next checkpoint to drive through, or null once the course is done.
  engine::GameObject* NextGate() const;
  // The last checkpoint passed, or null before the first.
  engine::GameObject* LastGate() const;
  float DistanceToNext() const;
  // How far along the course, for the standings: checkpoints passed, less a
  // fraction for the way left to the next one.
  float Along() const;
  // The finish line was crossed: true (once) when that ends the car's race.
  bool CrossFinish();

  void Start() override;
  void FixedUpdate() override;

 private:
  bool InsideGateWidth(const engine::GameObject& gate, const engine::Vector3& at) const;
  float DepthPast(const engine::GameObject& gate, const engine::Vector3& at) const;
  void WatchDirection(float dt);

  float lastDepth_ = 0;
  bool lastDepthKnown_ = false;
  float wrongFor_ = 0;
};

}  // namespace game
