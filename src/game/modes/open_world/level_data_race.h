#pragma once

#include "engine/core/engine.h"

namespace game {

class GameManagerOpenWorld;
class RaceLevelDataHolder;

// A night race launcher of the open world: switching it on loads the night
// race scene, from the next frame on, in the background.
class LevelDataRace : public engine::Component {
  TR_COMPONENT(LevelDataRace, engine::Component)
 public:
  engine::Ref<engine::GameObject> Level;
  engine::Ref<engine::GameObject> SpawnPoint;
  int LevelNu = 0;
  engine::Ref<GameManagerOpenWorld> gameManagerOpenWorld;
  engine::Ref<RaceLevelDataHolder> raceleveldataholder;

  void OnEnable() override;

 private:
  // A day launch switches a launcher on too, then replaces the city at once:
  // the launcher is gone before its next frame and loads nothing.
  engine::Routine LoadRace();
};

}  // namespace game
