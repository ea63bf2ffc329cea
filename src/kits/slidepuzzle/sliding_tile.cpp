/*
 * Turns pointer events on a tile into requests to its board, passing the tile's cell and, for a
 * swipe, a direction.
 */
#include "kits/slidepuzzle/sliding_tile.h"

#include <cmath>

#include "kits/slidepuzzle/puzzle_board.h"

namespace slidepuzzle {

TR_DEFINE_COMPONENT(SlidingTile) {}

int SlidingTile::SwipeDirection(const engine::Vector2& delta) {
  if (delta.x == 0 && delta.y == 0) return -1;
  // The longer axis wins, so (30, -10) is east; an exact diagonal counts as vertical.
  if (std::abs(delta.x) > std::abs(delta.y)) return delta.x > 0 ? kEast : kWest;
  return delta.y > 0 ? kNorth : kSouth;
}

void SlidingTile::OnPointerClick(const engine::PointerEventData& e) {
  // A swipe that ends over the tile slides it in OnEndDrag.
  if (!e.dragging && board) board->TapTile(cell);
}

void SlidingTile::OnEndDrag(const engine::PointerEventData& e) {
  const int d = SwipeDirection(e.position - e.pressPosition);
  if (board && d >= 0) board->SlideTile(cell, d);
}

}  // namespace slidepuzzle
