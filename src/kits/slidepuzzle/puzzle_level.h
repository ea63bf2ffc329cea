#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kits/slidepuzzle/board_model.h"

namespace slidepuzzle {

// Stars a result earns: one for each pickup the runner collects.
inline constexpr int kMaxStars = 3;

// One level as its file describes it: the rows of cell tokens at the start,
// the tiles that carry a star, and the hint path (cells of a solution's route).
struct LevelData {
  std::vector<std::vector<std::string>> rows;
  std::vector<Cell> stars;
  std::vector<Cell> hint;
  int slides = 0;  // the fewest slides that earn every star, as the file says

  int RowCount() const { return static_cast<int>(rows.size()); }
  int ColumnCount() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
};

struct PackData {
  std::string name;
  int starsToUnlock = 0;  // stars earned over all packs before this one opens
  std::vector<LevelData> levels;
};

// The board of a level, or the reason it cannot be built (token, size, star).
struct BoardBuild {
  std::optional<BoardModel> board;
  std::string error;
};
BoardBuild BuildBoard(const LevelData& level);

}  // namespace slidepuzzle
