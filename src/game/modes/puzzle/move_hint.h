#pragma once

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "kits/slidepuzzle/puzzle_board.h"

namespace game {

// Shows which tile to slide next and where to: a frame over the tile, a bar
// along its way and a mark on the cell it goes to. Gone after the next slide.
class MoveHint : public engine::Component {
  TR_COMPONENT(MoveHint, engine::Component)
 public:
  static constexpr engine::Color kColor{1, 0.85f, 0.2f, 0.7f};
  static engine::Ref<MoveHint> instance;

  engine::Ref<slidepuzzle::PuzzleBoard> board;
  engine::Ref<engine::Image> tileMark, wayMark, targetMark;

  void Awake() override;
  void Start() override;
  void Update() override;

  // False when the board offers no move (finished, or no way found).
  bool Show();
  void Hide();
  bool shown() const { return shown_; }

 private:
  void Place(engine::Image* mark, engine::Vector2 at, engine::Vector2 size) const;

  bool shown_ = false;
  int shownAt_ = 0;  // the board's slide count when it was shown
};

}  // namespace game
