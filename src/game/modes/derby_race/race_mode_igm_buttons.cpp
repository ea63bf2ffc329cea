// The race scene's buttons: pause, the ways out, cameras, panels, sound and
// control schemes.
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"
#include "game/shell/scene_loading.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
// FastDevice compares with a strict "more than", so a device with exactly this much memory counts
// as slow.
constexpr int kFastDeviceMemory = memory::kHeavyEffectsMB;
// Seconds the loading cover stands before the load is started; the device with more memory gets
// the longer wait.
constexpr float kRestartWaitFast = 2.5f, kRestartWaitSlow = 0.1f;
constexpr float kNextWaitFast = 2.5f, kNextWaitSlow = 0.01f;
constexpr float kHomeWait = 3;
constexpr int kMainMenuIndex = 1;

engine::SceneManager& Scenes() {
  return engine::Engine::Current().Scenes();
}

// With no active scene the fixed name stands in, so Restart and GoNext have a scene name to load
// in either case.
std::string ActiveSceneName() {
  const engine::Scene* active = Scenes().ActiveScene();
  return active ? active->Name() : std::string("SecondMode");
}

// With no current device the answer is false, which picks the short waits.
bool FastDevice() {
  const engine::Device* d = engine::Device::Current("RaceModeIGM");
  return d && d->SystemMemorySize() > kFastDeviceMemory;
}

void Show(const engine::Ref<GameObject>& g, bool shown) {
  if (g) g->SetActive(shown);
}

// The handler captures nothing and reads the static facade when it runs, because a captured `this`
// would point at a destroyed object by then. GoNext installs its own handler with the same hide in
// it instead of coming through here.
void HideBoxBannerWhenLoaded(const std::shared_ptr<engine::AsyncOperation>& load) {
  // This scene is gone by then; the facade lives on.
  if (load)
    load->completed = [] {
      if (admanager::Instance) admanager::Instance->hideBoxBanner();
    };
}
}  // namespace

// PauseController works on this class's own IsAlreadyPaused through the pointer, so both share one
// pause state. ResumeButton must show again exactly what is hidden here.
void RaceModeIGM::PauseButton(GameObject* panel) {
  PauseController::Pause({panel, Event("_pause")}, &IsAlreadyPaused);
  Show(controlButtons, false);
  ShowOptionalItems(false);
}

void RaceModeIGM::ResumeButton(GameObject* panel) {
  PauseController::Resume(panel, Event("_resume"), true, &IsAlreadyPaused);
  ShowOptionalItems(true);
  Show(controlButtons, true);
}

engine::Routine RaceModeIGM::LoadWithBar(std::shared_ptr<engine::AsyncOperation> load) {
  HideBoxBannerWhenLoaded(load);
  co_await AdvanceLoadingBar(load, LoadingBar);
}

void RaceModeIGM::RestartLevel() {
  PauseController::Unpause(&IsAlreadyPaused);
  CustomAnalytics::eventMessage(Event("_restart"));
  Show(loadingScreen, true);
  StartRoutine(Restart());
}

// Loads the running scene again by its build index and leaves the saved level number alone; only
// GoNext moves that on.
engine::Routine RaceModeIGM::Restart() {
  co_await engine::WaitRealtime(FastDevice() ? kRestartWaitFast : kRestartWaitSlow);
  co_await LoadWithBar(Scenes().LoadSceneAsync(Scenes().BuildIndexOf(ActiveSceneName())));
}

// The argument is ignored: whatever the button passes, the way out is GoHome and the main menu.
// ReturnTo is called before the load starts, while this scene still runs.
void RaceModeIGM::LoadScene(const std::string& /*SceneName*/) {
  PauseController::Unpause(&IsAlreadyPaused);
  PauseController::ReturnTo(MenuList::Race);
  Show(loadingScreen, true);
  StartRoutine(GoHome());
}

engine::Routine RaceModeIGM::GoHome() {
  co_await engine::Wait(kHomeWait);
  co_await LoadWithBar(Scenes().LoadSceneAsync("MainMenu"));
}

// leaving_ is set before the routine starts, as GoNext raises the saved level and a second run of
// it would send its events and start a load again.
void RaceModeIGM::NextLevel() {
  if (leaving_) return;  // a second press in the same moment moves on once
  leaving_ = true;
  Show(loadingScreen, true);
  StartRoutine(GoNext());
}

engine::Routine RaceModeIGM::GoNext() {
  // ShowCongratulation leaves the time scale at 0 and NextLevel does not change it, so this wait
  // has to count real time.
  co_await engine::WaitRealtime(FastDevice() ? kNextWaitFast : kNextWaitSlow);
  const int n = currentLevel;
  CustomAnalytics::eventMessage("race" + std::to_string(n + 1) + "_load");
  PlayerPrefs::SetInt(keys::kCurrentLevel, n + 1);
  const int next = PlayerPrefs::GetInt(keys::kCurrentLevel);
  std::shared_ptr<engine::AsyncOperation> load;
  // Past the last level the saved number goes back to 0 and the menu opens. With 10 levels,
  // leaving level 8 saves 9, and 9 > 9 is false, so the scene loads again; leaving level 9 saves
  // 10, which is past the end.
  if (next > static_cast<int>(LevlesScript.size()) - 1) {
    PlayerPrefs::SetInt(keys::kCurrentLevel, 0);
    load = Scenes().LoadSceneAsync("MainMenu");
  } else {
    load = Scenes().LoadSceneAsync(ActiveSceneName());
  }
  if (load) {
    // Only the number is captured, by value, and the rest is static, so the handler needs nothing
    // from this object once the scene has been replaced.
    load->completed = [n] {
      if (admanager::Instance) admanager::Instance->hideBoxBanner();
      RaceModeIGM::LevelCompleteboolad = true;
      CustomAnalytics::eventMessage("Race" + std::to_string(n) + "_Next");
    };
  }
  co_await AdvanceLoadingBar(load, LoadingBar);
}

void RaceModeIGM::modeSelectionClick() {
  PauseController::Unpause(&IsAlreadyPaused);
  // Saved before LoadScene, so the value is already stored when the menu scene comes up.
  PlayerPrefs::SetInt(keys::kModeSelection, 1);
  Show(loadingScreen, true);
  Scenes().LoadScene(kMainMenuIndex);
}

// Swaps whole camera objects, one on and the other off. ShowFrontCamera is the exact reverse, and
// both must go through ShowCameraButtons to keep the buttons in step.
void RaceModeIGM::ShowBackCamera() {
  if (vehicleCamera) vehicleCamera->gameObject().SetActive(false);
  Show(backCam_, true);
  ShowCameraButtons(true);
}

void RaceModeIGM::ShowFrontCamera() {
  if (vehicleCamera) vehicleCamera->gameObject().SetActive(true);
  Show(backCam_, false);
  ShowCameraButtons(false);
}

// The button shown is the one for the other view: with the rear camera on, only FrontCamButton is
// visible.
void RaceModeIGM::ShowCameraButtons(bool rearOn) {
  Show(BackCamButton, !rearOn);
  Show(FrontCamButton, rearOn);
}

void RaceModeIGM::ActivatePanel(GameObject* panel) {
  if (panel) panel->SetActive(true);
}

void RaceModeIGM::DeactivatePanel(GameObject* panel) {
  if (panel) panel->SetActive(false);
}

void RaceModeIGM::Musicvalue(float value) {
  PauseController::MusicSlider(value);
}

void RaceModeIGM::SoundValue(float value) {
  PauseController::SoundSlider(value);
}

// useSteeringWheel follows the scheme PauseController returns, not the one asked for, and is true
// for scheme 1 alone. StartLights reads it at the green light. The tilt and button versions below
// differ only in the number they pass.
void RaceModeIGM::SetSteeringControls() {
  useSteeringWheel = PauseController::SetControlScheme(1) == 1;
}

void RaceModeIGM::SettiltControls() {
  useSteeringWheel = PauseController::SetControlScheme(2) == 1;
}

void RaceModeIGM::SetButtonControls() {
  useSteeringWheel = PauseController::SetControlScheme(0) == 1;
}

}  // namespace game
