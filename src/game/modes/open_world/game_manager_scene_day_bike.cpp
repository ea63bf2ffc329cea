/*
 * Runs a bike ride without goals: it counts riding time, refreshes the HUD line and shows a short
 * notice every four minutes. Two clocks advance together in Update, but only the notice's clock
 * goes back to zero. The pause state lives in one flag, which the pause helpers receive by pointer
 * and which the app's own pause handler consults. Leaving by restart or by scene name clears that
 * pause before the load is requested.
 */
#include "game/modes/open_world/game_manager_scene_day_bike.h"

#include <fmt/format.h>

#include "kits/bike/bike_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/store/player_prefs.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/pause_controller.h"
#include "game/shell/rate_prompt.h"
#include "game/shell/saved_keys.h"
#include "game/shell/scene_loading.h"

namespace game {

using engine::PlayerPrefs;

namespace {
constexpr int kNoticeEvery = 240;  // whole seconds of riding
constexpr float kNoticeShown = 3;
constexpr char kCityScene[] = "Scene Day Bike";

engine::SceneManager& Scenes() {
  return engine::Engine::Current().Scenes();
}
}  // namespace

engine::Ref<GameManagerSceneDayBike> GameManagerSceneDayBike::instance;

TR_DEFINE_COMPONENT(GameManagerSceneDayBike) {
  using M = GameManagerSceneDayBike;
  ops.SetSingleInstance([] { return GameManagerSceneDayBike::instance.Get(); });
  ops.Add("PauseButton", &M::PauseButton);
  ops.Add("ResumeButton", &M::ResumeButton);
  ops.Add("RestartLevel", &M::RestartLevel);
  ops.Add("LoadScene", &M::LoadScene);
  ops.Add("rateUS", &M::rateUS);
  ops.Add("move_To_New_Scene", &M::move_To_New_Scene);
  ops.Add("HideNotice", &M::HideNotice);
}

void GameManagerSceneDayBike::Awake() {
  // The instance that woke last is the one the single-instance lookup returns.
  instance = engine::Ref<GameManagerSceneDayBike>(*this);
}

void GameManagerSceneDayBike::Start() {
  engine::Screen::SetSleepTimeout(engine::Device::kNeverSleep);
  if (loadingScreen) loadingScreen->SetActive(false);
  CustomAnalytics::eventMessage("Bike_Free_Mode_Start");
}

void GameManagerSceneDayBike::Update() {
  timer += engine::Time::deltaTime();
  rideSeconds_ += engine::Time::deltaTime();
  if (rideText) {
    const int whole = static_cast<int>(rideSeconds_);
    const auto* b = rider ? rider->GetComponent<bike::BikeController>() : nullptr;
    // Both figures drop their fraction: 125.7 seconds reads 2:05. Without a rider or its bike
    // controller the speed shows as 0.
    rideText->SetText(fmt::format("CITY RIDE {}:{:02}   {} km/h", whole / 60, whole % 60,
                                  b ? static_cast<int>(b->speed()) : 0));
  }
  const int whole = static_cast<int>(timer);
  // These follow the notice's clock, not the whole ride, so they start over after each notice.
  minutes = whole / 60;
  seconds = whole % 60;
  if (whole < kNoticeEvery) return;
  CustomAnalytics::eventMessage("Bike_Free_Mode_4_Minutes");
  if (ShowAdAfter3Sec) ShowAdAfter3Sec->SetActive(true);
  // The string is the name HideNotice is registered under above; a rename has to change both.
  Invoke("HideNotice", kNoticeShown);
  // Starting over here keeps the event and the notice from firing again on the next frame.
  timer = 0;
}

void GameManagerSceneDayBike::HideNotice() {
  if (ShowAdAfter3Sec) ShowAdAfter3Sec->SetActive(false);
}

void GameManagerSceneDayBike::OnApplicationPause(bool paused) {
  // Coming back to the app must not restart a ride the player had paused, so time runs again only
  // when both pauses are off.
  engine::Time::SetTimeScale(paused || IsAlreadyPaused ? 0 : 1);
}

void GameManagerSceneDayBike::PauseButton(engine::GameObject* panel) {
  PauseController::Pause({.panel = panel, .event = "Bike_Free_Mode_pause", .interstitial = false},
                         &IsAlreadyPaused);
  CountRatePrompt(rateUs.Get());
}

void GameManagerSceneDayBike::ResumeButton(engine::GameObject* panel) {
  PauseController::Resume(panel, "Bike_Free_Mode_Resume", false, &IsAlreadyPaused);
  // The prompt may have come up with the pause, so it goes away with it.
  if (rateUs && rateUs->activeSelf()) rateUs->SetActive(false);
}

void GameManagerSceneDayBike::RestartLevel() {
  if (loadingScreen) loadingScreen->SetActive(true);
  PauseController::Unpause(&IsAlreadyPaused);
  CustomAnalytics::eventMessage("Bike_Free_Mode_restart");
  if (engine::Scene* active = Scenes().ActiveScene()) Scenes().LoadScene(active->BuildIndex());
}

void GameManagerSceneDayBike::LoadScene(const std::string& SceneName) {
  PauseController::Unpause(&IsAlreadyPaused);
  if (SceneName == "MainMenu") PauseController::ReturnTo(MenuList::Bike);
  if (loadingScreen) loadingScreen->SetActive(true);
  Scenes().LoadScene(SceneName);
}

void GameManagerSceneDayBike::rateUS() {
  RateTheGame(rateUsLink);
}

void GameManagerSceneDayBike::move_To_New_Scene() {
  if (loadingScreen) loadingScreen->SetActive(true);
  // Saved before the scene check, so the flag is set even when the ride is already in the city and
  // no load starts.
  PlayerPrefs::SetInt(keys::kMoveToCity, 1);
  engine::Scene* active = Scenes().ActiveScene();
  if (!active || active->Name() != kCityScene) StartRoutine(LoadCity());
}

engine::Routine GameManagerSceneDayBike::LoadCity() {
  // Waits on the background load while the loading bar follows its progress.
  co_await AdvanceLoadingBar(Scenes().LoadSceneAsync(kCityScene), LoadingBar);
}

}  // namespace game
