/*
 * Turns level tokens into tiles and back, slides tiles into empty cells and follows the track from
 * the start. Sides are numbers 0 to 3 clockwise from north, and a tile's openings are a bit mask
 * of them, so stepping, matching sides and sliding share the same small integers. Trace() judges a
 * board and Key() identifies its arrangement, both without changing it. At() does no range check,
 * so cells are tested with Inside() before a neighbour is read.
 */
#include "kits/slidepuzzle/board_model.h"

namespace slidepuzzle {

namespace {

// The order must match the Direction values, because a letter's position here becomes its bit.
constexpr std::string_view kSides = "NESW";

uint8_t OpeningsOf(std::string_view letters) {
  uint8_t bits = 0;
  for (char ch : letters) {
    const size_t d = kSides.find(ch);
    if (d == std::string_view::npos) return 0;
    bits |= Bit(static_cast<int>(d));
  }
  return bits;
}

// "S2" opens east: the digit counts the sides clockwise from north.
std::optional<TileSpec> EndTile(TileKind kind, std::string_view token) {
  if (token.size() != 2 || token[1] < '1' || token[1] > '4') return std::nullopt;
  TileSpec t;
  t.kind = kind;
  t.openings = Bit(token[1] - '1');
  t.fixed = true;
  return t;
}

}  // namespace

int TileSpec::Side() const {
  if (kind != TileKind::Start && kind != TileKind::Goal) return -1;
  for (int d = 0; d < 4; ++d)
    if (Opens(d)) return d;
  return -1;
}

uint8_t TileSpec::Code() const {
  // Kind sits in bits 0 to 2, openings in 3 to 6 and the star in bit 7. A straight east-west track
  // is 1 + (10 << 3) = 81, or 209 with a star. The fixed flag is left out: such tiles never slide,
  // so it cannot tell apart boards reached from the same start.
  return static_cast<uint8_t>(static_cast<unsigned>(kind) | (openings << 3) | (star ? 0x80 : 0));
}

std::string TokenOf(const TileSpec& t) {
  switch (t.kind) {
    case TileKind::Empty:
      return ".";
    case TileKind::Blocked:
      return "B";
    case TileKind::Cross:
      return "X";
    case TileKind::Start:
    case TileKind::Goal:
      return std::string(1, t.kind == TileKind::Start ? 'S' : 'G') +
             static_cast<char>('1' + t.Side());
    case TileKind::Track:
      break;
  }
  // Straights need their own letters: the loop below would spell them "EW" and "NS", which
  // ParseTile() rejects.
  if (t.openings == (Bit(kEast) | Bit(kWest))) return "H";
  if (t.openings == (Bit(kNorth) | Bit(kSouth))) return "V";
  if (t.openings == (Bit(kNorth) | Bit(kWest))) return "NW";
  std::string letters;
  for (int d = 0; d < 4; ++d)
    if (t.Opens(d)) letters += kSides[d];
  return letters;
}

std::optional<TileSpec> ParseTile(std::string_view token) {
  bool fixed = false;
  // The length test leaves a lone "*" intact, and it is then refused as an unknown token.
  if (token.size() > 1 && token.back() == '*') {
    fixed = true;
    token.remove_suffix(1);
  }
  std::optional<TileSpec> t;
  if (token == ".") {
    t = TileSpec{};
  } else if (token == "B") {
    t = TileSpec{TileKind::Blocked, 0, true};
  } else if (token == "X") {
    t = TileSpec{TileKind::Cross, 0x0f, fixed};
  } else if (token == "H" || token == "V") {
    t = TileSpec{TileKind::Track, OpeningsOf(token == "H" ? "EW" : "NS"), fixed};
  } else if (token == "NE" || token == "ES" || token == "SW" || token == "NW") {
    t = TileSpec{TileKind::Track, OpeningsOf(token), fixed};
  } else if (!token.empty() && token[0] == 'S') {
    t = EndTile(TileKind::Start, token);
  } else if (!token.empty() && token[0] == 'G') {
    t = EndTile(TileKind::Goal, token);
  }
  return t;
}

BoardModel::BoardModel(int rows, int columns)
    : rows_(rows), columns_(columns), tiles_(static_cast<size_t>(rows * columns)) {}

bool BoardModel::CanSlide(Cell from, int d) const {
  if (d < 0 || d > 3 || !Inside(from) || !At(from).movable()) return false;
  const Cell to = Step(from, d);
  return Inside(to) && At(to).empty();
}

bool BoardModel::Slide(Cell from, int d) {
  if (!CanSlide(from, d)) return false;
  std::swap(At(from), At(Step(from, d)));
  return true;
}

std::optional<Cell> BoardModel::TileToSlide(int d) const {
  if (d < 0 || d > 3) return std::nullopt;
  for (int i = 0; i < rows_ * columns_; ++i) {
    const Cell hole = CellOf(i);
    if (!At(hole).empty()) continue;
    // The tile must come from the side opposite its travel: to slide east it lies west of the
    // hole. Holes are tried row by row, and the first with a movable tile there wins.
    const Cell from = Step(hole, Opposite(d));
    if (CanSlide(from, d)) return from;
  }
  return std::nullopt;
}

std::optional<Cell> BoardModel::StartCell() const {
  for (int i = 0; i < rows_ * columns_; ++i)
    if (tiles_[i].kind == TileKind::Start) return CellOf(i);
  return std::nullopt;
}

PathTrace BoardModel::Trace() const {
  PathTrace path;
  const auto start = StartCell();
  if (!start) return path;
  int heading = At(*start).Side();
  Cell at = *start;
  std::vector<bool> seen(tiles_.size(), false);
  seen[Index(at)] = true;
  path.cells.push_back(at);
  path.entered.push_back(heading);
  // A cross may be crossed twice; no route is longer than that.
  const size_t longest = static_cast<size_t>(rows_) * static_cast<size_t>(columns_) * 2 + 1;
  while (path.cells.size() <= longest) {
    const Cell next = Step(at, heading);
    if (!Inside(next)) break;
    const TileSpec& t = At(next);
    // The next tile must open back toward the runner: travelling east, it needs a west opening.
    if (!t.Opens(Opposite(heading))) break;
    path.cells.push_back(next);
    path.entered.push_back(heading);
    // A star counts on the first visit, so a cross passed twice yields it once.
    if (t.star && !seen[Index(next)]) ++path.stars;
    seen[Index(next)] = true;
    if (t.kind == TileKind::Goal) {
      path.complete = true;
      break;
    }
    if (t.kind == TileKind::Start) break;
    if (t.kind == TileKind::Track) {
      // Removing the side just entered leaves the exit. Heading south into a north-east curve
      // clears north, leaving east as the new heading. A cross skips this and keeps the heading.
      const uint8_t out = t.openings & static_cast<uint8_t>(~Bit(Opposite(heading)));
      for (int d = 0; d < 4; ++d)
        if (out & Bit(d)) heading = d;
    }
    at = next;
  }
  return path;
}

std::string BoardModel::Key() const {
  std::string key(tiles_.size(), '\0');
  for (size_t i = 0; i < tiles_.size(); ++i) key[i] = static_cast<char>(tiles_[i].Code());
  return key;
}

}  // namespace slidepuzzle
