#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// The walking character's place on the level's checkpoint chain: it moves
// its target along as the character walks and puts the character back on
// the chain after a fall.
class PlayerCharactController : public engine::Component {
  TR_COMPONENT(PlayerCharactController, engine::Component)
 public:
  engine::Ref<engine::GameObject> PathGroup;
  std::vector<engine::Ref<engine::GameObject>> path;
  engine::Ref<engine::GameObject> Target;
  int counter = 0;
  float DstanceFromPoint = 4;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // Back on the chain: the point before the next one, or the level's
  // character spawn while no point has been reached.
  void PutBack();
};

}  // namespace game
