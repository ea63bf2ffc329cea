/*
 * Leaves the puzzle for the menu. Home unpauses, sets the menu page to return to and starts a
 * routine that adds the loading scene, shows banners for a while and then loads the menu.
 */
#include "game/modes/puzzle/puzzle_home.h"
#include "game/shell/pause_controller.h"

#include "engine/device/screen.h"
#include "game/ads/admanager.h"

namespace game {

TR_DEFINE_COMPONENT(PuzzleHome) {
  ops.Add("Home", &PuzzleHome::Home);
}

namespace {
constexpr float kBannerDelay = 1;
constexpr float kMenuDelay = 4;
}  // namespace

void PuzzleHome::Home() {
  // The flag is not cleared here, so repeated presses start one routine.
  if (leaving_) return;
  leaving_ = true;
  PauseController::Unpause();
  PauseController::ReturnTo(MenuList::Modes);
  StartRoutine(GoHome());
}

engine::Routine PuzzleHome::GoHome() {
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  engine::Engine::Current().Scenes().LoadScene(kLoadingScene, engine::LoadSceneMode::Additive);
  co_await engine::Wait(kBannerDelay);
  if (admanager::Instance) {
    admanager::Instance->showBoxBanner();
    admanager::Instance->showBannerTop();
  }
  // Waits the remaining 3 s, so the menu loads 4 s after the start.
  co_await engine::Wait(kMenuDelay - kBannerDelay);
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
  engine::Engine::Current().Scenes().LoadScene(kMenuScene);
}

}  // namespace game
