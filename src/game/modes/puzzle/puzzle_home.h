#pragma once

#include "engine/core/engine.h"

namespace game {

// The way from any puzzle screen back to the main menu: landscape again, the
// loading screen on top with the box banner, then the menu.
class PuzzleHome : public engine::Component {
  TR_COMPONENT(PuzzleHome, engine::Component)
 public:
  static constexpr char kLoadingScene[] = "LoadingScene";
  static constexpr char kMenuScene[] = "MainMenu";

  void Home();

 private:
  engine::Routine GoHome();
  bool leaving_ = false;
};

}  // namespace game
