#include "game/menu/games_links.h"

#include "engine/device/application.h"
#include "engine/input/input.h"

namespace game {

namespace {
void OpenGame(const std::vector<std::string>& links, size_t index) {
  if (index >= links.size()) {
    engine::Log::Errorf("GAMES_LINKS: no link for Game{} (there are {})", index + 1, links.size());
    return;
  }
  engine::Application::OpenURL(links[index]);
}
}  // namespace

TR_DEFINE_COMPONENT(GAMES_LINKS) {
  ops.Add("Game1", &GAMES_LINKS::Game1);
  ops.Add("Game2", &GAMES_LINKS::Game2);
  ops.Add("Game3", &GAMES_LINKS::Game3);
  ops.Add("Game4", &GAMES_LINKS::Game4);
}

// Showing the panel again while it is up changes nothing, so one back press
// never stacks a second dialogue.
void GAMES_LINKS::Update() {
  if (engine::Input::GetKeyDown(engine::kBackKey) && exitpanel) exitpanel->SetActive(true);
}

void GAMES_LINKS::Game1() {
  OpenGame(gameLinks, 0);
}
void GAMES_LINKS::Game2() {
  OpenGame(gameLinks, 1);
}
void GAMES_LINKS::Game3() {
  OpenGame(gameLinks, 2);
}
void GAMES_LINKS::Game4() {
  OpenGame(gameLinks, 3);
}

}  // namespace game
