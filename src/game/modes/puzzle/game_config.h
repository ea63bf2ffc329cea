#pragma once

#include <string>

#include "engine/core/engine.h"

namespace game {

// The puzzle's settings, set in the scene. One copy lives across scene loads;
// a later one destroys itself.
class GameConfig : public engine::Component {
  TR_COMPONENT(GameConfig, engine::Component)
 public:
  static engine::Ref<GameConfig> instance;

  int rewardedVideoAmount = 3;
  float adPeriod = 60;
  float rewardedVideoPeriod = 30;
  bool unlockAllLevelForTesting = false;
  std::string storeLink;

  void Awake() override;
};

}  // namespace game
