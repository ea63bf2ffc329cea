#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

// The store pages of four other titles, and the back key that brings up the
// exit dialogue.
class GAMES_LINKS : public engine::Component {
  TR_COMPONENT(GAMES_LINKS, engine::Component)
 public:
  engine::Ref<engine::GameObject> exitpanel;
  // The four store pages, Game1 to Game4 (set by the scene from the settings).
  std::vector<std::string> gameLinks;

  void Update() override;
  void Game1();
  void Game2();
  void Game3();
  void Game4();
};

}  // namespace game
