#pragma once

#include <cstddef>
#include <vector>

#include "kits/slidepuzzle/board_model.h"

namespace slidepuzzle {

struct Move {
  Cell from;
  int direction = 0;
};

struct Solution {
  bool found = false;
  std::vector<Move> moves;  // from the level's start to the finished board
  int stars = 0;            // collected on that board's route
  size_t statesSeen = 0;
};

// Breadth-first search over arrangements for the fewest slides that finish
// the route with at least `starsWanted` stars on it. A finished board ends
// the level, so the search never slides on from one. Gives up (not found)
// past `stateLimit` arrangements.
Solution Solve(const BoardModel& start, int starsWanted, size_t stateLimit = 2'000'000);

}  // namespace slidepuzzle
