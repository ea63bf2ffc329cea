/*
 * Runs the start-up scene: it records the screen size, starts the timed load of the next scene and
 * may shrink the resolution. Awake must fill the size fields before Start divides them. The load
 * runs as a routine beside the rest, and a resume from pause starts it again.
 */
#include "game/shell/splash_script.h"

#include "engine/device/handheld.h"
#include "engine/device/screen.h"
#include "engine/device/system_info.h"
#include "game/shell/scene_loading.h"

namespace game {

TR_DEFINE_COMPONENT(SplashScript) {
  ops.Add("LoadNewScene", &SplashScript::LoadNewScene);
  ops.Add("MenuLoadCall", &SplashScript::MenuLoadCall);
  ops.Add("Load", &SplashScript::Load);
}

void SplashScript::Awake() {
  CurrentResW = engine::Screen::width();
  CurrentResH = engine::Screen::height();
  engine::Time::SetTimeScale(1);
}

void SplashScript::Start() {
  engine::Time::SetTimeScale(1);
  engine::Handheld::StartActivityIndicator();
  StartRoutine(LoadNewScene());
  // Only the resolution change is skipped here; a step meant for every device belongs above this
  // line.
  if (engine::SystemInfo::systemMemorySize() > lowMemoryMB) return;
  // The fraction is cut off: 1920 by 1080 becomes 1536 by 864.
  CurrentResW = static_cast<int>(static_cast<float>(CurrentResW) / kResolutionDivisor);
  CurrentResH = static_cast<int>(static_cast<float>(CurrentResH) / kResolutionDivisor);
  engine::Screen::SetResolution(CurrentResW, CurrentResH, true);
}

engine::Routine SplashScript::LoadNewScene() {
  // The advertising object is woken before the wait, so it has the splash time to start up.
  if (adsManager) adsManager->SetActive(true);
  co_await engine::Wait(kSplashSeconds);
  co_await AdvanceLoadingBar(engine::Engine::Current().Scenes().LoadSceneAsync(1), LoadingBar);
}

// Resuming starts a fresh sequence beside any still running; the first load
// to finish replaces the scene.
void SplashScript::OnApplicationPause(bool paused) {
  // Pausing sets the time scale to 0; resuming must put it back to 1.
  engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
  if (!paused) StartRoutine(LoadNewScene());
}

void SplashScript::MenuLoadCall() {
  engine::Engine::Current().Scenes().LoadScene("MainMenu");
}

void SplashScript::Load() {
  engine::Handheld::SetActivityIndicatorStyle(engine::ActivityIndicatorStyle::Large);
  engine::Handheld::StartActivityIndicator();
}

}  // namespace game
