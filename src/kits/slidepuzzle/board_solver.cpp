/*
 * Boards are explored in order of slide count, with nodes serving both as the queue and as the
 * record of how each was reached. seen admits an arrangement once, by its key. The first board
 * that finishes with enough stars therefore has a shortest path, which MovesTo() reads back
 * through the parents.
 */
#include "kits/slidepuzzle/board_solver.h"

#include <string>
#include <unordered_map>

namespace slidepuzzle {

namespace {

struct Node {
  BoardModel board;
  // An index, not a pointer, since the vector reallocates as it grows; -1 marks the start.
  int parent;
  Move move;
  bool finished = false;
};

std::vector<Move> MovesTo(const std::vector<Node>& nodes, int index) {
  std::vector<Move> moves;
  // Links run from the finish back to the start, so the moves are collected backwards and then
  // reversed.
  for (int i = index; nodes[i].parent >= 0; i = nodes[i].parent) moves.push_back(nodes[i].move);
  return {moves.rbegin(), moves.rend()};
}

}  // namespace

Solution Solve(const BoardModel& start, int starsWanted, size_t stateLimit) {
  Solution result;
  const PathTrace first = start.Trace();
  if (first.complete) {
    // A start that is already finished allows no slides, so too few stars means not found.
    result.found = first.stars >= starsWanted;
    result.stars = first.stars;
    result.statesSeen = 1;
    return result;
  }
  std::vector<Node> nodes{{start, -1, {}}};
  std::unordered_map<std::string, int> seen{{start.Key(), 0}};
  const int cells = start.rows() * start.columns();
  for (size_t next = 0; next < nodes.size(); ++next) {
    // A finished board with too few stars is the end of that road.
    if (nodes[next].finished) continue;
    // Every slide ends in an empty cell, so trying the four sides of each hole finds all moves.
    for (int i = 0; i < cells; ++i) {
      const Cell hole = start.CellOf(i);
      if (!nodes[next].board.At(hole).empty()) continue;
      for (int d = 0; d < 4; ++d) {
        const Cell from = BoardModel::Step(hole, Opposite(d));
        if (!nodes[next].board.CanSlide(from, d)) continue;
        BoardModel moved = nodes[next].board;
        moved.Slide(from, d);
        // The size before push_back is the index the new node will get.
        if (!seen.emplace(moved.Key(), static_cast<int>(nodes.size())).second) continue;
        const PathTrace path = moved.Trace();
        nodes.push_back({std::move(moved), static_cast<int>(next), {from, d}, path.complete});
        if (path.complete && path.stars >= starsWanted) {
          result.found = true;
          result.stars = path.stars;
          result.moves = MovesTo(nodes, static_cast<int>(nodes.size()) - 1);
          result.statesSeen = nodes.size();
          return result;
        }
        if (nodes.size() >= stateLimit) {
          result.statesSeen = nodes.size();
          return result;
        }
      }
    }
  }
  result.statesSeen = nodes.size();
  return result;
}

}  // namespace slidepuzzle
