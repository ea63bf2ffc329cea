/*
 * Solves the current board once, when it is first found at rest, then hands the planned moves to
 * SlideTile in order.
 */
#include "kits/slidepuzzle/puzzle_autoplay.h"

namespace slidepuzzle {

TR_DEFINE_COMPONENT(PuzzleAutoplay) {}

void PuzzleAutoplay::Update() {
  PuzzleBoard* board = PuzzleBoard::current.Get();
  if (!board || board->pathCompleted() || board->sliding()) return;
  if (!planned_) {
    plan_ = Solve(board->model(), kMaxStars);
    planned_ = true;
    wait_ = delay;
    if (!plan_.found) engine::Log::Warning("Autoplay: this board has no solution");
  }
  // Counts down only while no tile is sliding, so `interval` is the rest between slides.
  wait_ -= engine::Time::deltaTime();
  if (wait_ > 0 || next_ >= plan_.moves.size()) return;
  const Move& m = plan_.moves[next_++];
  board->SlideTile(m.from, m.direction);
  wait_ = interval;
}

}  // namespace slidepuzzle
