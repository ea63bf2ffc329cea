#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "game/menu/rims.h"

namespace game {

// On each display car: its rims and the engine-rev show.
class GarageCar : public engine::Component {
  TR_COMPONENT(GarageCar, engine::Component)
 public:
  std::vector<engine::Ref<Rims>> rimsScript;
  engine::Ref<engine::GameObject> rotateWheel1;
  engine::Ref<engine::GameObject> rotateWheel2;
  float speedOfRotation = 200;  // degrees per second
  bool doRev = false;
  engine::Ref<engine::GameObject> rev;

  void Performrev();
  void UndoRev();
  void Update() override;
};

}  // namespace game
