#pragma once

#include "engine/core/engine.h"

namespace game {

class GameManagerOpenWorld;
class RaceLevelDataHolder;

// A night race launcher of the open world: switching it on loads the night
// race scene.
class LevelDataRace : public engine::Component {
  TR_COMPONENT(LevelDataRace, engine::Component)
 public:
  engine::Ref<engine::GameObject> Level;
  engine::Ref<engine::GameObject> SpawnPoint;
  int LevelNu = 0;
  engine::Ref<GameManagerOpenWorld> gameManagerOpenWorld;
  engine::Ref<RaceLevelDataHolder> raceleveldataholder;

  void OnEnable() override;
};

}  // namespace game
