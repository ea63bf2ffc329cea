#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "kits/slidepuzzle/board_solver.h"
#include "kits/slidepuzzle/puzzle_board.h"

namespace slidepuzzle {

// Plays the current board as a player would: the fewest slides that earn
// every star, one slide each `interval` seconds after a first `delay`.
class PuzzleAutoplay : public engine::Component {
  TR_COMPONENT(PuzzleAutoplay, engine::Component)
 public:
  float delay = 1;
  float interval = 0.4f;

  void Update() override;
  bool planned() const { return planned_; }
  bool finished() const { return planned_ && next_ >= plan_.moves.size(); }

 private:
  Solution plan_;
  size_t next_ = 0;
  float wait_ = 0;
  bool planned_ = false;
};

}  // namespace slidepuzzle
