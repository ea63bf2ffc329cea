#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace engine {
class Collider;
}

namespace game {

class RaceGameManager_In_OpenWorld;

// The race finish: hands each car that crosses it to the race controller
// with the number of opponents that crossed before.
class FinishLine_OpenWorld_Race : public engine::Component {
  TR_COMPONENT(FinishLine_OpenWorld_Race, engine::Component)
 public:
  engine::Ref<RaceGameManager_In_OpenWorld> GameMAnager;
  int position = 1;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // A car with several colliders enters once per collider: it counts once.
  bool FirstCrossing(engine::GameObject& car);
  static bool CourseDone(const RaceGameManager_In_OpenWorld& gm, const engine::GameObject& car,
                         bool player);
  std::vector<engine::Ref<engine::GameObject>> crossed_;
};

}  // namespace game
