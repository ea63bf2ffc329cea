#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// Flies its object (the level's preview camera) along a path of points and
// hands over to driving at the end: the stunt controller's SkipBtn when the
// last point is reached and again near the restarting point, the bike
// controller's only near the restarting point, where the follower switches
// itself off.
class pathFollow : public engine::Component {
  TR_COMPONENT(pathFollow, engine::Component)
 public:
  engine::Ref<engine::GameObject> PathGroup;
  std::vector<engine::Ref<engine::GameObject>> path;
  int currentPathObject = 0;
  int RestartingPoint = 0;
  float movingSpeed = 1;
  float damping = 1;
  float DistanceFrompoint = 1;
  bool LastPoint = false;

  void Start() override;
  void Update() override;

 private:
  void HandOver();
  engine::Ref<engine::Component> stunt_;  // the stunt level controller, in "Game"
  engine::Ref<engine::Component> bike_;   // the bike level controller, in "BikeMode"
};

}  // namespace game
