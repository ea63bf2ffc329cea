#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "kits/slidepuzzle/board_model.h"
#include "kits/slidepuzzle/board_solver.h"
#include "kits/slidepuzzle/falling_tiles.h"
#include "kits/slidepuzzle/puzzle_level.h"
#include "kits/slidepuzzle/puzzle_runner.h"

namespace slidepuzzle {

// The board of sliding tiles: builds the current level's tiles under its own
// rectangle, slides them (pointer on a tile, arrow keys, or the operations),
// tracks which tiles' sides touch, checks the route from start to goal and
// sends the runner along a finished one.
class PuzzleBoard : public engine::Component {
  TR_COMPONENT(PuzzleBoard, engine::Component)
 public:
  // The board scene's board (the latest created).
  static engine::Ref<PuzzleBoard> current;

  std::shared_ptr<const std::vector<PackData>> packs;
  float cellSize = 130;  // board units
  float slideSeconds = 0.12f;
  engine::Ref<engine::GameObject> fallLayer;  // drawn above the board
  engine::Ref<PuzzleRunner> runner;
  engine::Ref<FallingTiles> falling;

  // Each tile object right after it is made; then the set-up.
  std::vector<std::function<void(engine::GameObject& tile, const TileSpec& spec)>> onTileCreated;
  std::vector<std::function<void()>> onSetUp;
  std::vector<std::function<void(engine::GameObject& tile)>> onSlide;
  // A tile's side (Direction) now touches `other`'s matching side, or no
  // longer touches anything (null).
  std::vector<std::function<void(engine::GameObject& tile, int side, engine::GameObject* other)>>
      onLinkChanged;
  std::vector<std::function<void()>> onPathCompleted;
  std::vector<std::function<void(int stars)>> onGoalReached;

  void Awake() override;

  // Level set-up: the board of the current pack and level, stars and goal
  // flag reset. False (logged) when there is no such level.
  bool SetUp();
  // Per-frame board update: keys and slide movements.
  void UpdateBoard();
  // Sends the runner once the route links start and goal.
  void CheckPath();

  bool SlideTile(Cell from, int direction);
  // Takes the last slide back (not once the route is finished). False when
  // there is nothing to take back.
  bool Undo();
  // The slide that starts the shortest way from this board to a finished
  // route with the most stars still reachable; none once it is finished.
  std::optional<Move> NextMove() const;
  // Slides the tile into the one empty cell beside it.
  bool TapTile(Cell at);
  // "row column D", D one of N E S W (for the automation driver).
  void SlideAt(std::string move);
  // Moves the tile that can slide that way (N E S W), as an arrow key does.
  void SlideToward(std::string direction);

  int pack() const { return pack_; }
  int level() const { return level_; }
  int LevelCount() const;
  const LevelData* Level() const;
  const BoardModel& model() const { return model_; }
  engine::GameObject* TileAt(Cell c) const;
  engine::Vector2 CellPosition(Cell c) const;
  bool sliding() const { return !moves_.empty(); }
  bool pathCompleted() const { return pathCompleted_; }
  bool goalReached() const { return goalReached_; }
  // Slides made on this board, less the ones taken back.
  int slides() const { return static_cast<int>(history_.size()); }
  int starsCollected() const { return runner ? runner->starsCollected() : 0; }
  std::vector<engine::GameObject*> Tiles() const;
  // Moves a tile to the layer over the board (falling tiles pass over it).
  void DrawAbove(engine::GameObject& tile);
  std::vector<RoutePoint> Route(const PathTrace& path) const;

 private:
  struct Movement {
    engine::Ref<engine::GameObject> tile;
    engine::Vector2 from, to;
    float elapsed = 0;
  };
  using Links = std::array<engine::Ref<engine::GameObject>, 4>;

  void Clear();
  void MakeSlots();
  engine::GameObject& MakeTile(Cell at, const TileSpec& spec);
  void MakeStar(engine::GameObject& tile);
  void MakeSymbol(engine::GameObject& tile, const TileSpec& spec);
  void ReadKeys();
  void AdvanceMoves();
  void UpdateLinks();
  void GoalReached(int stars);
  bool MoveTile(Cell from, int direction);

  int pack_ = 0;
  int level_ = 0;
  BoardModel model_;
  std::vector<engine::Ref<engine::GameObject>> cells_;  // the tile object in each cell
  std::vector<engine::Ref<engine::GameObject>> made_;   // every object the set-up made
  std::unordered_map<const engine::GameObject*, Links> links_;
  std::vector<Movement> moves_;
  std::vector<Move> history_;  // each slide as made: the tile's cell before it
  bool pathCompleted_ = false;
  bool goalReached_ = false;
};

}  // namespace slidepuzzle
