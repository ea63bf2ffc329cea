#pragma once

#include <string>

#include "engine/core/engine.h"
#include "kits/slidepuzzle/puzzle_board.h"

namespace game {

// One tile of a level board: its appearance, which of its sides touch a
// neighbour, the runner's turn at the start and goal, and its fall once the
// runner has reached the goal.
class Tile : public engine::Component {
  TR_COMPONENT(Tile, engine::Component)
 public:
  static constexpr float kFloor = -20;  // board cells below the centre

  std::string type;
  bool isStartTile = false, isGoalTile = false, isFixed = false, isSolid = false;
  int row = 0, column = 0;
  engine::Ref<engine::GameObject> connectionPoint1, connectionPoint2;
  bool p1Connected = false, p2Connected = false, connected = false;
  // A cross's third and fourth sides.
  bool p3Connected = false, p4Connected = false;
  bool scaleAnim = false;
  float randomTime = 0, timer = 0;
  engine::Ref<slidepuzzle::PuzzleBoard> board;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  bool IsConnected() const;
  void SetSideConnected(int point, bool on);
  bool isCross() const { return type == "X"; }

 private:
  engine::Routine SetRunnerDirection();
  void Appear();
  void AfterGoal();
  bool fullSize() const;
};

}  // namespace game
