/*
 * Handles the end of a race and the buttons that lead out of it. CheckPosition takes in finishing
 * cars; the player's arrival leads either to ShowLevelComplete, which saves the next level and
 * pays the reward, or to LevelFail_Race. Both show a panel and stop time through delayed calls.
 * The restart and next buttons then reload the scene, which reads the saved level number again, so
 * that number decides which race comes up.
 */
#include "engine/audio/audio_listener.h"
#include "engine/device/system_info.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/text.h"
#include "game/modes/open_world/race_game_manager_in_open_world.h"
#include "game/modes/open_world/race_level_data_holder.h"
#include "game/shell/coins.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"
#include "kits/vehicle/car_controller.h"

namespace game {

namespace {

using engine::PlayerPrefs;
using engine::Time;

constexpr float kWinSlowMotion = 0.3f;
constexpr float kWinPanelDelay = 0.7f;
constexpr float kFailFreezeDelay = 1;
constexpr float kCongratulationDelay = 5;
// Smaller devices pause without stopping time.
constexpr int kPauseFreezeMemory = memory::kRewardedAdvertsMB;

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void Report(const std::string& event) {
  CustomAnalytics::eventMessage(event);
}

}  // namespace

// An opponent that finishes only loses control and is noted; the race goes on until the player
// crosses. PositionNo 0 is the winning place, and any other value fails the level.
void RaceGameManager_In_OpenWorld::CheckPosition(int PositionNo, int type,
                                                 engine::GameObject* car) {
  if (car)
    if (auto* controller = car->GetComponent<vehicle::CarController>())
      controller->SetCanControl(false);
  NoteFinish(car);
  if (type != 0) return;
  playerFinished_ = true;
  ShowResults();
  Show(ControllerBtns, false);
  if (PositionNo == 0)
    ShowLevelComplete();
  else
    LevelFail_Race();
}

void RaceGameManager_In_OpenWorld::ShowLevelComplete() {
  Report(Event("_clear_overall"));
  // Saved after the event above, so "_clear_overall" carries the level just won. Events reported
  // later from this scene carry the raised number.
  PlayerPrefs::SetInt(LevelKey(), LevelNu() + 1);
  CalculatePoints();
  Time::SetTimeScale(kWinSlowMotion);
  Invoke("MakingLevelComplete", kWinPanelDelay);
}

void RaceGameManager_In_OpenWorld::CalculatePoints() {
  const int total = AddCoins(kReward);
  if (TotalPoints) TotalPoints->SetText(std::to_string(total));
  if (currentPoints) currentPoints->SetText(std::to_string(kReward));
}

void RaceGameManager_In_OpenWorld::MakingLevelComplete() {
  Show(CongratulationPanel, true);
  // The flag makes LateUpdate hold the time scale at 0, and OnApplicationPause keeps it there when
  // the app returns.
  IsAlreadyPaused = true;
  Time::SetTimeScale(0);
}

void RaceGameManager_In_OpenWorld::Showing_CongratulationPanel() {
  Show(CongratulationPanel, true);
  Time::SetTimeScale(1);
  Invoke("MakingLevelComplete", kCongratulationDelay);
}

// The saved level is not changed, so a restart repeats the same race.
void RaceGameManager_In_OpenWorld::LevelFail_Race() {
  Show(YouFailPanel, true);
  if (LevelFailInfo) LevelFailInfo->SetText("Opponent Wins...");
  Report(Event("_fail_overall"));
  Invoke("makeLevelFail", kFailFreezeDelay);
}

void RaceGameManager_In_OpenWorld::makeLevelFail() {
  Time::SetTimeScale(0);
}

void RaceGameManager_In_OpenWorld::PauseButton(engine::GameObject* panel) {
  Report(Event("_pause"));
  const bool freeze = engine::SystemInfo::systemMemorySize() > kPauseFreezeMemory;
  PauseController::Pause({.panel = panel, .interstitial = false, .freezeTime = freeze},
                         &IsAlreadyPaused);
  Show(ControllerBtns, false);
}

void RaceGameManager_In_OpenWorld::ResumeButton(engine::GameObject* panel) {
  PauseController::Resume(panel, "", false, &IsAlreadyPaused);
  Report(Event("_resume"));
  Show(ControllerBtns, true);
}

// The event is reported before the level is lowered, and the level is lowered before the scene
// loads, because the new scene picks its race from the saved number.
void RaceGameManager_In_OpenWorld::Reload(bool lowerLevel) {
  PauseController::Unpause(&IsAlreadyPaused);
  Report(Event("_restart"));
  Show(LoadingScreenLvl, true);
  if (lowerLevel) PlayerPrefs::SetInt(LevelKey(), LevelNu() - 1);
  engine::Engine::Current().Scenes().LoadScene(gameObject().scene()->BuildIndex());
}

void RaceGameManager_In_OpenWorld::RestartLevel() {
  Reload(false);
}

// A win has already raised the level, so replaying it means going one back: winning level 2 saves
// 3, and this restores 2.
void RaceGameManager_In_OpenWorld::RestartLevel_For_CompletePanel() {
  Reload(true);
}

void RaceGameManager_In_OpenWorld::NextLevel() {
  if (leaving_) return;  // a second press in the same moment moves on once
  leaving_ = true;
  const int value = LevelNu();
  const int levels =
      raceleveldataholder ? static_cast<int>(raceleveldataholder->RaceLevelData_Array.size()) : 0;
  auto& scenes = engine::Engine::Current().Scenes();
  // The win has already raised the number. With five levels, winning index 4 saves 5, which has no
  // entry, so progress returns to 0 and the player goes back to the city.
  if (value >= levels) {
    PlayerPrefs::SetInt(LevelKey(), 0);
    scenes.LoadScene("OpenWorld");
    return;
  }
  Show(LoadingScreenLvl, true);
  scenes.LoadScene(gameObject().scene()->BuildIndex());
  Report(Event("_Next"));
}

// Unpauses before loading, and leaves the saved level as it is, so a level already won stays won.
void RaceGameManager_In_OpenWorld::Home_from_Race_mode() {
  PauseController::Unpause(&IsAlreadyPaused);
  Report(Event("_Home"));
  Show(LoadingScreenLvl, true);
  engine::Engine::Current().Scenes().LoadScene("OpenWorld");
}

void RaceGameManager_In_OpenWorld::Control_DirectionalLight(bool lighttorch) {
  Show(DirectionalLight_Game, lighttorch);
  Show(LightOnButton, !lighttorch);
  Show(LightOffButton, lighttorch);
}

}  // namespace game
