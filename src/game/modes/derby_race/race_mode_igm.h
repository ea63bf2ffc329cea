#pragma once

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

// The "SecondMode" scene's controller. For now it carries its single
// instance and the doubled reward of a rewarded advert; the race flow joins
// it later.
class RaceModeIGM : public engine::Component {
  TR_COMPONENT(RaceModeIGM, engine::Component)
 public:
  // Set on creation unless a live one exists.
  static engine::Ref<RaceModeIGM> ins;

  int points = 0;
  engine::Ref<engine::Text> currentPoints;
  engine::Ref<engine::Text> TotalPoints;

  void Awake() override;
  // Reward code 5: the race's coins doubled, the doubled amount added again.
  void Doubling_Coinsafter_Reward();
};

}  // namespace game
