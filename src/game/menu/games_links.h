#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
class Button;
}

namespace game {

// Tag of the buttons that close their panel; the back key taps the one on top.
inline constexpr char kBackKeyTag[] = "BackKey";

// The store pages of four other titles, and the back key (or the pad's B): it closes
// the exit dialogue when it is up, else taps the topmost panel's back button
// (tagged kBackKeyTag), else brings up the exit dialogue.
class GAMES_LINKS : public engine::Component {
  TR_COMPONENT(GAMES_LINKS, engine::Component)
 public:
  engine::Ref<engine::GameObject> exitpanel;
  // The dialogue's No, which the back key taps to close it.
  engine::Ref<engine::Button> exitNoButton;
  // The four store pages, Game1 to Game4 (set by the scene from the settings).
  std::vector<std::string> gameLinks;

  void Update() override;
  void Game1();
  void Game2();
  void Game3();
  void Game4();

 private:
  void CloseExitPanel();
  // The back button drawn on top of the others.
  static engine::Button* TopmostBackButton();
  // Not covered by anything that catches the pointer.
  static bool Tappable(const engine::Button& button);
};

}  // namespace game
