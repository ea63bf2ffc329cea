/*
 * Keeps one settings object and passes its unlock switch to the puzzle kit.
 */
#include "game/modes/puzzle/game_config.h"

#include "kits/slidepuzzle/puzzle_progress.h"

namespace game {

engine::Ref<GameConfig> GameConfig::instance;

TR_DEFINE_COMPONENT(GameConfig) {
  ops.SetSingleInstance([] { return GameConfig::instance.Get(); });
}

void GameConfig::Awake() {
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    // Leaves early, so a duplicate's unlock setting is never applied.
    return;
  }
  instance = engine::Ref<GameConfig>(this);
  slidepuzzle::PuzzleProgress::unlockAll = unlockAllLevelForTesting;
  if (!gameObject().Parent()) engine::DontDestroyOnLoad(gameObject());
}

}  // namespace game
