/*
 * Builds a playable board from a level's text tokens, stopping at the first rule the level breaks
 * and returning the reason in place of a board. Tiles are placed first, because the counts and the
 * star checks read them from the board.
 */
#include "kits/slidepuzzle/puzzle_level.h"

#include <fmt/format.h>

namespace slidepuzzle {

namespace {

int CountKind(const BoardModel& board, TileKind kind) {
  int n = 0;
  for (int i = 0; i < board.rows() * board.columns(); ++i)
    if (board.At(board.CellOf(i)).kind == kind) ++n;
  return n;
}

}  // namespace

BoardBuild BuildBoard(const LevelData& level) {
  const int rows = level.RowCount();
  const int columns = level.ColumnCount();
  // Also turns away a level without rows, whose counts are both 0, before any row is read.
  if (rows < 2 || columns < 2 || rows > 8 || columns > 8)
    return {std::nullopt, fmt::format("board of {}x{} cells; 2 to 8 each way", rows, columns)};
  BoardModel board(rows, columns);
  for (int r = 0; r < rows; ++r) {
    // Row 0 sets the width, so a longer or shorter row is caught before its cells are written.
    if (static_cast<int>(level.rows[r].size()) != columns)
      return {std::nullopt,
              fmt::format("row {} has {} cells, row 0 has {}", r, level.rows[r].size(), columns)};
    for (int c = 0; c < columns; ++c) {
      auto tile = ParseTile(level.rows[r][c]);
      if (!tile)
        return {std::nullopt,
                fmt::format("row {} column {}: unknown tile '{}'", r, c, level.rows[r][c])};
      board.At({r, c}) = *tile;
    }
  }
  if (CountKind(board, TileKind::Start) != 1 || CountKind(board, TileKind::Goal) != 1)
    return {std::nullopt, "a board needs exactly one start tile and one goal tile"};
  if (CountKind(board, TileKind::Empty) == 0)
    return {std::nullopt, "a board needs an empty cell to slide into"};
  // Inside is tested before At, so a star off the board is reported, not looked up. Start, goal
  // and empty cells cannot carry one.
  for (const Cell& s : level.stars) {
    const bool onTrack = board.Inside(s) && (board.At(s).kind == TileKind::Track ||
                                             board.At(s).kind == TileKind::Cross);
    if (!onTrack)
      return {std::nullopt,
              fmt::format("star at row {} column {} is not on a track tile", s.row, s.column)};
    board.At(s).star = true;
  }
  // Hint cells are only checked to be on the board; they are not stored in it.
  for (const Cell& h : level.hint)
    if (!board.Inside(h))
      return {std::nullopt,
              fmt::format("hint cell row {} column {} is off the board", h.row, h.column)};
  return {std::move(board), {}};
}

}  // namespace slidepuzzle
