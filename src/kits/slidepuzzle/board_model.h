#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slidepuzzle {

// Directions on the board; row 0 is the top row.
enum Direction : int { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };
inline constexpr int kRowStep[4] = {-1, 0, 1, 0};
inline constexpr int kColumnStep[4] = {0, 1, 0, -1};
inline int Opposite(int d) {
  return (d + 2) % 4;
}
inline uint8_t Bit(int d) {
  return static_cast<uint8_t>(1u << d);
}

enum class TileKind : uint8_t { Empty, Track, Cross, Start, Goal, Blocked };

// One tile: its kind, the sides it opens to, whether it may slide, and
// whether a star pickup lies on it.
struct TileSpec {
  TileKind kind = TileKind::Empty;
  uint8_t openings = 0;  // Bit(direction) for each open side
  bool fixed = false;
  bool star = false;

  bool empty() const { return kind == TileKind::Empty; }
  bool movable() const { return !empty() && !fixed; }
  bool Opens(int d) const { return (openings & Bit(d)) != 0; }
  // The single side of a start or goal tile, or -1.
  int Side() const;
  // Equal tiles may change places without changing the puzzle.
  uint8_t Code() const;
};

// The token of a tile as a level file writes it, without the fixed mark.
std::string TokenOf(const TileSpec& t);

// Reads one cell token: "." empty, "B" blocked, "H"/"V" straight, "NE" "ES"
// "SW" "NW" curves, "X" cross, "S1".."S4" start and "G1".."G4" goal opening
// north, east, south or west. A trailing "*" keeps a track tile in place.
std::optional<TileSpec> ParseTile(std::string_view token);

struct Cell {
  int row = 0;
  int column = 0;
  bool operator==(const Cell&) const = default;
};

// The route a runner would take: cells from the start tile to the last tile
// reached, and whether it ends in the goal.
struct PathTrace {
  std::vector<Cell> cells;
  std::vector<int> entered;  // direction of travel into each cell (start: its side)
  bool complete = false;
  int stars = 0;
};

// A grid of tiles with empty cells; a movable tile slides into an empty
// neighbour.
class BoardModel {
 public:
  BoardModel() = default;
  BoardModel(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool Inside(Cell c) const {
    return c.row >= 0 && c.column >= 0 && c.row < rows_ && c.column < columns_;
  }
  const TileSpec& At(Cell c) const { return tiles_[Index(c)]; }
  TileSpec& At(Cell c) { return tiles_[Index(c)]; }
  int Index(Cell c) const { return c.row * columns_ + c.column; }
  Cell CellOf(int index) const { return {index / columns_, index % columns_}; }
  static Cell Step(Cell c, int d) { return {c.row + kRowStep[d], c.column + kColumnStep[d]}; }

  bool CanSlide(Cell from, int d) const;
  // False (nothing changed) when the tile cannot slide that way.
  bool Slide(Cell from, int d);
  // The tile that would slide in direction d into an empty cell, if any
  // (an arrow key moves that tile).
  std::optional<Cell> TileToSlide(int d) const;

  std::optional<Cell> StartCell() const;
  PathTrace Trace() const;
  bool Solved() const { return Trace().complete; }

  // One byte per cell, for telling arrangements apart.
  std::string Key() const;

 private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<TileSpec> tiles_;
};

}  // namespace slidepuzzle
