/*
 * Turns contact between two tile sides into a flag on the parent tile, followed by a path check on
 * the board.
 */
#include "game/modes/puzzle/connection_point.h"

#include "game/modes/puzzle/tile.h"
#include "kits/slidepuzzle/puzzle_board.h"

namespace game {

TR_DEFINE_COMPONENT(ConnectionPoint) {}

void ConnectionPoint::Awake() {
  if (gameObject().Parent()) parentTile = gameObject().Parent()->GetComponent<Tile>();
}

int ConnectionPoint::Number() const {
  const std::string& n = gameObject().name;
  // Takes the last character as a digit: "connection_point_3" gives 3.
  return n.empty() ? 0 : n.back() - '0';
}

void ConnectionPoint::MarkParent(bool on) {
  if (parentTile) parentTile->SetSideConnected(Number(), on);
  if (slidepuzzle::PuzzleBoard::current) slidepuzzle::PuzzleBoard::current->CheckPath();
}

void ConnectionPoint::Enter(engine::GameObject& other) {
  if (!other.CompareTag(kTag)) return;
  // Set before MarkParent, so the path check already sees the new neighbour.
  connectedTile = other.Parent() ? other.Parent()->GetComponent<Tile>() : nullptr;
  MarkParent(true);
}

void ConnectionPoint::Exit() {
  connectedTile.Reset();
  MarkParent(false);
}

}  // namespace game
