/*
 * Opens one of the stored links by position, and each frame gives the back key a single job. If
 * the exit panel is up, it is closed; otherwise the topmost tagged button is clicked if uncovered,
 * and with no such button the exit panel opens. Without an exit panel the key does nothing here.
 */
#include "game/menu/games_links.h"

#include "engine/device/application.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"

namespace game {

namespace {
// The index counts from zero while the log counts from one: index 3 with three links reports Game4
// and opens nothing.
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

void GAMES_LINKS::Update() {
  if (!engine::UiSystem::BackPressed() || !exitpanel) return;
  if (exitpanel->activeInHierarchy()) {
    CloseExitPanel();
  } else if (engine::Button* back = TopmostBackButton()) {
    // Covered (a loading screen over the panel): the key does nothing.
    if (Tappable(*back)) back->Click();
  } else {
    exitpanel->SetActive(true);
  }
}

void GAMES_LINKS::CloseExitPanel() {
  // A successful click ends the work here; hiding the panel directly is the fallback.
  if (exitNoButton && exitNoButton->Click()) return;
  exitpanel->SetActive(false);
}

engine::Button* GAMES_LINKS::TopmostBackButton() {
  return engine::Engine::Current().Get<engine::UiSystem>().TopmostTagged(
      kBackKeyTag, engine::UiSystem::ScreenSize());
}

bool GAMES_LINKS::Tappable(const engine::Button& button) {
  return engine::Engine::Current().Get<engine::UiSystem>().Uncovered(
      button, engine::UiSystem::ScreenSize());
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
