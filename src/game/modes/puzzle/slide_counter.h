#pragma once

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/shell/level_record.h"
#include "kits/slidepuzzle/puzzle_board.h"

namespace game {

// The board's slide count beside the level's fewest so far; and the fewest
// slides each level was finished in, kept per pack and level.
class SlideCounter : public engine::Component {
  TR_COMPONENT(SlideCounter, engine::Component)
 public:
  engine::Ref<slidepuzzle::PuzzleBoard> board;
  engine::Ref<engine::Text> label;

  void Update() override;

  // Keeps `slides` when the level has no record yet or it needs fewer.
  static LevelRecord Record(int pack, int level, int slides);
  // The level's fewest slides, 0 before it was first finished.
  static int Best(int pack, int level);

 private:
  int shown_ = -1;
  int shownBest_ = -1;
};

}  // namespace game
