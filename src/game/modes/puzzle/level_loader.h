#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "kits/slidepuzzle/puzzle_board.h"
#include "kits/slidepuzzle/puzzle_dialog.h"

namespace game {

// The board scene's driver: sets the level up when the scene starts, runs
// the board each frame, and adds the game's part to the kit's flow: sounds,
// analytics, adverts, the completion count, next, restart, hints for adverts.
class LevelLoader : public engine::Component {
  TR_COMPONENT(LevelLoader, engine::Component)
 public:
  static constexpr char kBoardScene[] = "Main";
  static constexpr char kPackScene[] = "SelectPack";
  static constexpr float kCompletionDelay = 1.2f;

  static engine::Ref<LevelLoader> instance;

  engine::Ref<slidepuzzle::PuzzleBoard> board;
  engine::Ref<slidepuzzle::PuzzleDialog> completionDialog;
  engine::Ref<slidepuzzle::PuzzleDialog> earnHintsDialog;
  engine::Ref<slidepuzzle::PuzzleDialog> internetErrorDialog;
  // The completion dialog's line of slides and the level's fewest.
  engine::Ref<engine::Text> slidesResult;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Restart();
  void Next();
  void ConfirmEarnHints();
  void Rate();
  // The rewarded advert was watched: the hints it grants.
  void GrantHints();

  int level() const { return board ? board->level() : 0; }

 private:
  void Wire();
  void AddTileParts(engine::GameObject& tile, const slidepuzzle::TileSpec& spec);
  void LinkChanged(engine::GameObject& tile, int side, engine::GameObject* other);
  void RecordSlides();
  void CompletionOpened();
  engine::Routine OpenCompletion(int stars);
  void Report(const std::string& what) const;

  bool completionRequested_ = false;
};

}  // namespace game
