#pragma once

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

// The "Game" scene's controller. For now it carries its single instance and
// the doubled reward of a rewarded advert; the level flow joins it later.
class IngameManager : public engine::Component {
  TR_COMPONENT(IngameManager, engine::Component)
 public:
  // The controller of the running "Game" scene; the latest one created.
  static engine::Ref<IngameManager> gm;

  int points = 0;
  engine::Ref<engine::Text> currentPoints;
  engine::Ref<engine::Text> TotalPoints;

  void Awake() override;
  // Reward code 4: the level's coins doubled, the doubled amount added again.
  void Doubling_Coinsafter_Reward();
};

}  // namespace game
