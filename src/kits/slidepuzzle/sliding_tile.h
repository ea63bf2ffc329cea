#pragma once

#include "engine/core/engine.h"
#include "engine/ui/pointer_handler.h"
#include "kits/slidepuzzle/board_model.h"

namespace slidepuzzle {

class PuzzleBoard;

// The pointer on one tile: a swipe slides it that way, a tap slides it into
// the empty cell beside it.
class SlidingTile : public engine::Component, public engine::PointerHandler {
  TR_COMPONENT(SlidingTile, engine::Component)
 public:
  engine::Ref<PuzzleBoard> board;
  Cell cell;
  TileSpec spec;

  void OnPointerClick(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;

  // The direction of a swipe, screen y up; -1 for no movement.
  static int SwipeDirection(const engine::Vector2& delta);
};

}  // namespace slidepuzzle
