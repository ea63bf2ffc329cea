/*
 * Builds the current level as a grid of tile objects, slides them, and turns a finished route into
 * a run and a saved result. model_ holds the rules' view and cells_ the objects, both addressed by
 * the same cell index, so every slide changes the two together. A slide takes effect there at
 * once, while the picture catches up through moves_ as UpdateBoard is called each frame. When the
 * movement ends, links are refreshed and the route is checked; a complete one goes to the runner,
 * whose arrival leads to GoalReached. SetUp must have succeeded before tiles can be slid.
 */
#include "kits/slidepuzzle/puzzle_board.h"

#include <cmath>
#include <sstream>

#include "engine/graphics/comfort_settings.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "kits/slidepuzzle/puzzle_progress.h"
#include "kits/slidepuzzle/sliding_tile.h"
#include "kits/slidepuzzle/tile_art.h"

namespace slidepuzzle {

engine::Ref<PuzzleBoard> PuzzleBoard::current;

TR_DEFINE_COMPONENT(PuzzleBoard) {
  ops.Add("SetUp", &PuzzleBoard::SetUp);
  ops.Add("CheckPath", &PuzzleBoard::CheckPath);
  ops.Add("SlideAt", &PuzzleBoard::SlideAt);
  ops.Add("SlideToward", &PuzzleBoard::SlideToward);
  ops.Add("Undo", &PuzzleBoard::Undo);
  ops.SetSingleInstance([] { return PuzzleBoard::current.Get(); });
}

namespace {

constexpr float kTileGap = 6;
constexpr std::string_view kSideLetters = "NESW";

// Rows grow downward but y grows upward, so the row step is negated: kNorth has row step -1 and
// gives (0, 1).
engine::Vector2 Heading(int d) {
  return {static_cast<float>(kColumnStep[d]), static_cast<float>(-kRowStep[d])};
}

engine::RectTransform* RectOf(const engine::GameObject& g) {
  return g.GetComponent<engine::RectTransform>();
}

// The letters stand in the order of Direction, so the position found is the direction itself: 'S'
// gives 2, kSouth. Lower-case letters give -1.
int SideOf(char letter) {
  const size_t d = kSideLetters.find(letter);
  return d == std::string_view::npos ? -1 : static_cast<int>(d);
}

}  // namespace

void PuzzleBoard::Awake() {
  current = engine::Ref<PuzzleBoard>(this);
  RegisterTileArt();
}

// Packs count from 1. The 0 returned for missing packs or a pack out of range makes Level() refuse
// every level number.
int PuzzleBoard::LevelCount() const {
  if (!packs || pack_ < 1 || pack_ > static_cast<int>(packs->size())) return 0;
  return static_cast<int>((*packs)[pack_ - 1].levels.size());
}

// The test against LevelCount() also covers missing packs and a bad pack number, so the lookup
// below needs no checks of its own.
const LevelData* PuzzleBoard::Level() const {
  if (level_ < 1 || level_ > LevelCount()) return nullptr;
  return &(*packs)[pack_ - 1].levels[level_ - 1];
}

// Centres the grid on 0. With 4 columns of 130 units, column 0 lies at (0 - 1.5) * 130 = -195 and
// column 3 at 195; row 0 gets the highest y.
engine::Vector2 PuzzleBoard::CellPosition(Cell c) const {
  return {(c.column - (model_.columns() - 1) * 0.5f) * cellSize,
          ((model_.rows() - 1) * 0.5f - c.row) * cellSize};
}

engine::GameObject* PuzzleBoard::TileAt(Cell c) const {
  return model_.Inside(c) ? cells_[model_.Index(c)].Get() : nullptr;
}

std::vector<engine::GameObject*> PuzzleBoard::Tiles() const {
  std::vector<engine::GameObject*> out;
  for (const auto& t : cells_)
    if (t) out.push_back(t.Get());
  return out;
}

// made_ finds the objects by reference, not by parent, so tiles that DrawAbove has moved to
// another layer are destroyed too. links_ is keyed by object address and has to go with the tiles,
// or a new tile at a reused address would inherit old links.
void PuzzleBoard::Clear() {
  for (auto& g : made_)
    if (g) engine::Destroy(g.Get());
  made_.clear();
  cells_.clear();
  links_.clear();
  moves_.clear();
  history_.clear();
}

bool PuzzleBoard::SetUp() {
  Clear();
  pathCompleted_ = false;
  goalReached_ = false;
  // Read once and kept for the whole board: GoalReached saves the stars under these numbers even
  // if another level is chosen meanwhile.
  pack_ = PuzzleProgress::CurrentPack();
  level_ = PuzzleProgress::CurrentLevel();
  const LevelData* data = Level();
  if (!data) {
    engine::Log::Errorf("Puzzle board: pack {} has no level {}", pack_, level_);
    return false;
  }
  BoardBuild build = BuildBoard(*data);
  if (!build.board) {
    engine::Log::Errorf("Puzzle board: pack {} level {}: {}", pack_, level_, build.error);
    return false;
  }
  model_ = std::move(*build.board);
  // Has to come before the tiles are made, since MakeTile hands each one to AddBody and the bodies
  // count in cells of this size.
  if (falling) falling->cellSize = cellSize;
  MakeSlots();
  cells_.assign(static_cast<size_t>(model_.rows() * model_.columns()), {});
  for (int i = 0; i < model_.rows() * model_.columns(); ++i) {
    const Cell c = model_.CellOf(i);
    if (!model_.At(c).empty())
      cells_[i] = engine::Ref<engine::GameObject>(MakeTile(c, model_.At(c)));
  }
  if (runner) {
    runner->Stop();
    if (auto start = model_.StartCell()) runner->Place(CellPosition(*start));
    runner->transform().localRotation = engine::Euler(0, 0, 0);
  }
  // These listeners run before the first link report, so whatever they prepare is ready when
  // onLinkChanged announces the sides that touch at the start.
  for (auto& fn : onSetUp) fn();
  UpdateLinks();
  return true;
}

void PuzzleBoard::MakeSlots() {
  for (int i = 0; i < model_.rows() * model_.columns(); ++i) {
    const Cell c = model_.CellOf(i);
    engine::Image& slot =
        engine::MakeImage(gameObject(), fmt::format("Slot_{}_{}", c.row, c.column), kSlotPicture);
    slot.raycastTarget = false;
    RectOf(slot.gameObject())
        ->SetPointAnchor({0.5f, 0.5f}, CellPosition(c), {cellSize - kTileGap, cellSize - kTileGap});
    made_.emplace_back(slot.gameObject());
  }
}

// The order matters: the turn, star and symbols are in place before the onTileCreated listeners
// see the tile, and the body is added last, after any change they make.
engine::GameObject& PuzzleBoard::MakeTile(Cell at, const TileSpec& spec) {
  engine::Image& image = engine::MakeImage(
      gameObject(), fmt::format("Tile_{}_{}", at.row, at.column), PictureOf(spec));
  engine::GameObject& tile = image.gameObject();
  RectOf(tile)->SetPointAnchor({0.5f, 0.5f}, CellPosition(at),
                               {cellSize - kTileGap, cellSize - kTileGap});
  tile.transform.localRotation = engine::Euler(0, 0, TurnOf(spec));
  auto& handle = tile.AddComponent<SlidingTile>();
  handle.board = engine::Ref<PuzzleBoard>(this);
  handle.cell = at;
  handle.spec = spec;
  made_.emplace_back(tile);
  if (spec.star) MakeStar(tile);
  // The setting is read only while a tile is being made, so switching it shows on the board at the
  // next SetUp.
  if (engine::ComfortSettings::Current().colourBlindMarkers) MakeSymbol(tile, spec);
  for (auto& fn : onTileCreated) fn(tile, spec);
  if (falling) falling->AddBody(tile);
  return tile;
}

// A letter in the corner of every tile kind that a colour tells apart, and a
// lock on the tiles that cannot slide. A picture turns by its own rotation
// only, so the symbols stay upright on a turned tile.
void PuzzleBoard::MakeSymbol(engine::GameObject& tile, const TileSpec& spec) {
  const char* letter = nullptr;
  switch (spec.kind) {
    case TileKind::Start:
      letter = "S";
      break;
    case TileKind::Goal:
      letter = "G";
      break;
    case TileKind::Blocked:
      letter = "X";
      break;
    case TileKind::Cross:
      letter = "+";
      break;
    default:
      break;
  }
  const float size = cellSize * 0.3f;
  // Upper left of the tile. At cellSize 130 the disc is 39 wide around x = -39 and spans -58.5 to
  // -19.5, inside the tile's half width of 62. The lock mirrors it on the right, so a fixed tile
  // can show both.
  const engine::Vector2 corner{-cellSize * 0.3f, cellSize * 0.3f};
  if (letter) {
    engine::Image& disc = engine::MakeImage(tile, "TileSymbol", "");
    disc.color = {0.05f, 0.05f, 0.05f, 0.85f};
    disc.raycastTarget = false;
    RectOf(disc.gameObject())->SetPointAnchor({0.5f, 0.5f}, corner, {size, size});
    engine::Text& text =
        engine::MakeText(disc.gameObject(), "Letter", letter, static_cast<int>(size * 0.8f));
    text.color = {1, 1, 1, 1};
    text.alignment = engine::TextAnchor::MiddleCenter;
    RectOf(text.gameObject())->SetPointAnchor({0.5f, 0.5f}, {0, 0}, {size, size});
  }
  if (spec.fixed) {
    engine::Image& lock = engine::MakeImage(tile, "TileLock", kLockPicture);
    lock.raycastTarget = false;
    RectOf(lock.gameObject())->SetPointAnchor({0.5f, 0.5f}, {-corner.x, corner.y}, {size, size});
  }
}

void PuzzleBoard::MakeStar(engine::GameObject& tile) {
  engine::Image& star = engine::MakeImage(tile, "Star", kStarPicture);
  star.gameObject().tag = PuzzleRunner::kStarTag;
  star.raycastTarget = false;
  RectOf(star.gameObject())
      ->SetPointAnchor({0.5f, 0.5f}, {0, 0}, {cellSize * 0.42f, cellSize * 0.42f});
}

// The only place that adds to the history. Undo goes through MoveTile directly, so taking a slide
// back is not itself recorded as a slide.
bool PuzzleBoard::SlideTile(Cell from, int direction) {
  if (!MoveTile(from, direction)) return false;
  history_.push_back({from, direction});
  return true;
}

bool PuzzleBoard::Undo() {
  if (history_.empty() || pathCompleted_ || sliding()) return false;
  const Move last = history_.back();
  // The history holds the cell before the slide, so the tile now lies one step on: a slide from
  // row 2, column 1 to the east is undone by sliding row 2, column 2 to the west. The entry is
  // dropped only once that has worked.
  if (!MoveTile(BoardModel::Step(last.from, last.direction), Opposite(last.direction))) {
    engine::Log::Errorf("Puzzle board: slide {} {} cannot be taken back", last.from.row,
                        last.from.column);
    return false;
  }
  history_.pop_back();
  return true;
}

std::optional<Move> PuzzleBoard::NextMove() const {
  if (pathCompleted_ || model_.rows() == 0) return std::nullopt;
  // A hint must come at once: small searches, fewer stars when all three are
  // out of reach from here.
  constexpr size_t kHintStates = 200'000;
  // Up to four searches, for 3, 2, 1 and 0 stars, each with its own state limit. A search that
  // gives up at the limit counts as out of reach, so the hint may then aim for fewer stars.
  for (int stars = kMaxStars; stars >= 0; --stars) {
    const Solution s = Solve(model_, stars, kHintStates);
    if (s.found && !s.moves.empty()) return s.moves.front();
  }
  return std::nullopt;
}

// Shared by slides and undo. Refusing while something is sliding means at most one movement is
// under way, and refusing after completion keeps the board still under the runner.
bool PuzzleBoard::MoveTile(Cell from, int direction) {
  if (pathCompleted_ || sliding() || !model_.CanSlide(from, direction)) return false;
  engine::GameObject* tile = TileAt(from);
  const Cell to = BoardModel::Step(from, direction);
  // The model and cells_ change now, before the picture moves, so queries during the slide already
  // see the tile in its new cell.
  model_.Slide(from, direction);
  std::swap(cells_[model_.Index(from)], cells_[model_.Index(to)]);
  if (!tile) return true;
  if (auto* handle = tile->GetComponent<SlidingTile>()) handle->cell = to;
  moves_.push_back({engine::Ref<engine::GameObject>(tile), CellPosition(from), CellPosition(to)});
  for (auto& fn : onSlide) fn(*tile);
  return true;
}

bool PuzzleBoard::TapTile(Cell at) {
  int way = -1;
  for (int d = 0; d < 4; ++d) {
    if (!model_.CanSlide(at, d)) continue;
    if (way >= 0) return false;  // two empty neighbours: a tap does not say which
    way = d;
  }
  return way >= 0 && SlideTile(at, way);
}

void PuzzleBoard::SlideAt(std::string move) {
  // "2 1 E" slides the tile at row 2, column 1 to the east.
  std::istringstream in(move);
  Cell c;
  std::string side;
  if (!(in >> c.row >> c.column >> side) || side.size() != 1 || SideOf(side[0]) < 0) {
    engine::Log::Errorf("SlideAt: '{}' is not \"row column N|E|S|W\"", move);
    return;
  }
  if (!SlideTile(c, SideOf(side[0])))
    engine::Log::Warningf("SlideAt: the tile at {} {} cannot slide {}", c.row, c.column, side);
}

void PuzzleBoard::SlideToward(std::string direction) {
  const int d = direction.size() == 1 ? SideOf(direction[0]) : -1;
  if (d < 0) {
    engine::Log::Errorf("SlideToward: '{}' is not one of N E S W", direction);
    return;
  }
  if (auto from = model_.TileToSlide(d)) SlideTile(*from, d);
}

// Keys come first, so a slide started by a key already moves in the same frame.
void PuzzleBoard::UpdateBoard() {
  ReadKeys();
  AdvanceMoves();
}

void PuzzleBoard::ReadKeys() {
  using engine::Input;
  using engine::KeyCode;
  const std::pair<KeyCode, const char*> keys[] = {
      {KeyCode::UpArrow, "N"},   {KeyCode::RightArrow, "E"}, {KeyCode::DownArrow, "S"},
      {KeyCode::LeftArrow, "W"}, {KeyCode::W, "N"},          {KeyCode::D, "E"},
      {KeyCode::S, "S"},         {KeyCode::A, "W"}};
  // If several keys go down in one frame, the first in the table that can slide a tile wins;
  // MoveTile refuses the rest while that slide runs.
  for (const auto& [key, side] : keys)
    if (Input::GetKeyDown(key)) SlideToward(side);
}

void PuzzleBoard::AdvanceMoves() {
  if (moves_.empty()) return;
  const float dt = engine::Time::deltaTime();
  for (Movement& m : moves_) {
    m.elapsed += dt;
    // Halfway at 0.06 of 0.12 seconds. The clamp makes a long last frame end exactly on the target
    // cell, and a slideSeconds of 0 jumps there without dividing by zero.
    const float t = slideSeconds > 0 ? engine::Clamp01(m.elapsed / slideSeconds) : 1;
    if (m.tile)
      if (auto* rect = RectOf(*m.tile)) rect->anchoredPosition = m.from + (m.to - m.from) * t;
  }
  // A movement whose tile has been destroyed is dropped as well; otherwise sliding() could hold
  // the board locked for a tile that is gone.
  std::erase_if(moves_, [&](const Movement& m) { return m.elapsed >= slideSeconds || !m.tile; });
  if (moves_.empty()) {
    UpdateLinks();
    CheckPath();
  }
}

// Two tiles link only when each opens toward the other. The result is compared with what was last
// reported, so listeners hear of changes alone, and a side passing straight from one neighbour to
// another gets one call. A listener must not call SetUp here, because Clear would empty links_
// while `before` still refers into it.
void PuzzleBoard::UpdateLinks() {
  for (int i = 0; i < model_.rows() * model_.columns(); ++i) {
    const Cell c = model_.CellOf(i);
    engine::GameObject* tile = cells_[i].Get();
    if (!tile) continue;
    Links now;
    for (int d = 0; d < 4; ++d) {
      const Cell n = BoardModel::Step(c, d);
      if (model_.At(c).Opens(d) && model_.Inside(n) && model_.At(n).Opens(Opposite(d)))
        now[d] = cells_[model_.Index(n)];
    }
    Links& before = links_[tile];
    for (int d = 0; d < 4; ++d) {
      if (before[d] == now[d]) continue;
      before[d] = now[d];
      for (auto& fn : onLinkChanged) fn(*tile, d, now[d].Get());
    }
  }
}

std::vector<RoutePoint> PuzzleBoard::Route(const PathTrace& path) const {
  std::vector<RoutePoint> route;
  for (size_t i = 0; i < path.cells.size(); ++i) {
    const Cell c = path.cells[i];
    const engine::Vector2 centre = CellPosition(c);
    const engine::Ref<engine::GameObject> tile = cells_[model_.Index(c)];
    if (i == 0) {
      route.push_back({centre, tile});
      continue;
    }
    const int in = path.entered[i];
    route.push_back({centre - Heading(in) * (cellSize * 0.5f), {}});
    // The goal has no next cell, so it counts as straight and the route ends at its centre.
    const int out = i + 1 < path.entered.size() ? path.entered[i + 1] : in;
    if (out == in) {
      route.push_back({centre, tile});
      continue;
    }
    // Round a corner: the middle of the quarter circle about the shared corner.
    const engine::Vector2 corner = centre + (Heading(out) - Heading(in)) * (cellSize * 0.5f);
    const engine::Vector2 toCentre = glm::normalize(centre - corner);
    route.push_back({corner + toCentre * (cellSize * 0.5f), tile});
  }
  if (route.size() > 1) route.push_back({route.back().position, {}});
  return route;
}

void PuzzleBoard::CheckPath() {
  if (pathCompleted_ || sliding()) return;
  const PathTrace path = model_.Trace();
  if (!path.complete) return;
  // Set before the listeners run, so a CheckPath call from one of them returns at once.
  pathCompleted_ = true;
  for (auto& fn : onPathCompleted) fn();
  if (!runner) {
    GoalReached(path.stars);
    return;
  }
  // Assigning replaces the runner's whole listener list, so repeated levels do not stack up calls.
  // Others who want the result should listen to the board's own onGoalReached. The reference is
  // checked because the board may be gone when the runner arrives.
  runner->onGoalReached = {[self = engine::Ref<PuzzleBoard>(this)](int stars) {
    if (self) self->GoalReached(stars);
  }};
  runner->Run(Route(path));
}

void PuzzleBoard::DrawAbove(engine::GameObject& tile) {
  if (!fallLayer || tile.Parent() == fallLayer.Get()) return;
  tile.SetParent(fallLayer.Get(), false);
}

// Counts once per SetUp. The stars are saved before the listeners run, so a listener that reads
// the progress finds this result included.
void PuzzleBoard::GoalReached(int stars) {
  if (goalReached_) return;
  goalReached_ = true;
  PuzzleProgress::RecordStars(pack_, level_, stars);
  for (auto& fn : onGoalReached) fn(stars);
}

}  // namespace slidepuzzle
