#pragma once

#include "engine/core/component.h"

namespace game {

class IngameManager;

// An escort helicopter that hangs 10 m above the player's car at a fixed
// offset. It takes the car on its first frame, so it is switched on only
// once the car is there.
class ComingHeliScript : public engine::Component {
  TR_COMPONENT(ComingHeliScript, engine::Component)
 public:
  engine::Ref<IngameManager> gamemanager;
  engine::Ref<engine::GameObject> PlayerCar;
  float xdis = 0, zdis = 0;
  engine::Ref<engine::GameObject> HeliCopter;  // kept from the scenes; unused
  float MoveSpeed = 0.5f;                      // kept from the scenes; unused

  void Start() override;
  void Update() override;
};

}  // namespace game
