// The exit dialogue of the main panel.
#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/device/system_info.h"
#include "game/menu/main_menu_manager.h"

namespace game {

// No brings back only what the dialogue hid: opened by the back key over a
// mode selection, it leaves the selection as it was.
void MainMenuManager::ExitBtnClick(engine::GameObject* MainMenu) {
  // A null or already hidden panel is ignored and hiddenByExit_ is kept, so a second exit press
  // does not lose the panel recorded by the first.
  if (!MainMenu || !MainMenu->activeSelf()) return;
  MainMenu->SetActive(false);
  hiddenByExit_ = engine::Ref<engine::GameObject>(MainMenu);
}

void MainMenuManager::ExitNoClick(engine::GameObject* MainMenu) {
  // Shown again only if it is the very panel recorded by ExitBtnClick. The record is then cleared
  // in either case, so a later No cannot bring back an old panel.
  if (MainMenu && hiddenByExit_ == MainMenu) MainMenu->SetActive(true);
  hiddenByExit_ = nullptr;
}

// A phone ends the process at once; elsewhere the game quits normally.
void MainMenuManager::ExitYesClick() {
  // std::exit does not return, so Quit is reached only when the system name does not contain
  // "Android".
  if (engine::SystemInfo::operatingSystem().find("Android") != std::string::npos) std::exit(0);
  engine::Engine::Current().Quit();
}

}  // namespace game
