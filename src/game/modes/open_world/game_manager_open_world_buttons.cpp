/*
 * Routes the restart, next and home buttons to the mission under way, and launches the races.
 * RestartLevel, NextLevel and MainMenu switch on ModeNu_To_Played and hand over to the
 * free-roaming, parking or drift routine, so that field must be right before a button is pressed.
 * The race launches read a saved level number, wrap it into its series and turn on the matching
 * launcher. The small show and hide methods toggle one panel or one list of objects.
 */
#include "engine/core/log.h"
#include "engine/device/handheld.h"
#include "engine/graphics/render_settings.h"
#include "engine/store/player_prefs.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {

using engine::PlayerPrefs;
using engine::Time;

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  // An unassigned reference is skipped, so a scene that leaves out a panel can still use these
  // methods.
  if (g) g->SetActive(on);
}

engine::SceneManager& Scenes() {
  return engine::Engine::Current().Scenes();
}

// Keeps a saved level index inside its series; returns the index to use.
int WrappedLevel(std::string_view key, int count) {
  // With a count of 5, a saved 5 is rewritten to 0 and a saved 4 is returned as it is. A count of
  // 0 still returns 0, so callers must check the index against their list.
  if (PlayerPrefs::GetInt(key) >= count) PlayerPrefs::SetInt(key, 0);
  return PlayerPrefs::GetInt(key);
}

}  // namespace

void GameManagerOpenWorld::RestartLevel() {
  Show(loadingScreen, true);
  // The result panels leave IsAlreadyPaused set and the time scale at 0, so the pause is lifted
  // before the mode's own restart runs.
  PauseController::Unpause(&IsAlreadyPaused);
  switch (ModeNu_To_Played) {
    case kFreeRoaming:
      Restart_ForMainLevel();
      break;
    case kParking:
      Restart_For_parkingLevels();
      break;
    case kDrift:
      Restart_For_DriftLevels();
      break;
    default:
      break;
  }
}

engine::Routine GameManagerOpenWorld::NextLevel() {
  Show(loadingScreen, true);
  Time::SetTimeScale(1);
  engine::Handheld::SetActivityIndicatorStyle(engine::ActivityIndicatorStyle::Small);
  engine::Log::Info("loading_activity on next button");
  engine::Handheld::StartActivityIndicator();
  // Gives up one frame so the loading screen and the activity indicator can appear before the work
  // of switching levels.
  co_await engine::NextFrame();
  switch (ModeNu_To_Played) {
    case kParking:
      Hiding_CompletePanel_And_SettingCarCamera_For_Next_Level();
      // Only a parking level reports itself as the parking series' next.
      CustomAnalytics::eventMessage("Parking" + std::to_string(currentLevel) + "_Next");
      break;
    case kDrift:
      Next_For_DriftParking();
      break;
    default:
      break;
  }
}

void GameManagerOpenWorld::MainMenu() {
  switch (ModeNu_To_Played) {
    case kFreeRoaming:
      Home_FromMainLevel();
      break;
    case kParking:
      Home_From_ParkingLevels();
      ShowAll_Missions();
      break;
    case kDrift:
      Home_From_DriftingLevels();
      ShowAll_Missions();
      break;
    default:
      break;  // the race scene is already on its way
  }
}

void GameManagerOpenWorld::Home_FromMainLevel() {
  PauseController::Unpause(&IsAlreadyPaused);
  PauseController::ReturnTo(MenuList::OpenWorld);
  Scenes().LoadScene("MainMenu");
}

void GameManagerOpenWorld::Restart_ForMainLevel() {
  // Reloads the scene this object belongs to by its build index; with no scene, nothing happens.
  if (engine::Scene* s = gameObject().scene()) Scenes().LoadScene(s->BuildIndex());
}

void GameManagerOpenWorld::HidingAll_Mission() {
  for (auto& m : All_Missions_of_Enviornment) Show(m, false);
}

void GameManagerOpenWorld::ShowAll_Missions() {
  for (auto& m : All_Missions_of_Enviornment) Show(m, true);
}

void GameManagerOpenWorld::Show_DriftStartModePanel() {
  Show(DriftStartModePanel, true);
}
void GameManagerOpenWorld::Hide_DriftStartModePanel() {
  Show(DriftStartModePanel, false);
}
void GameManagerOpenWorld::ShowRace_StartMode_Panel() {
  Show(RaceStartModePanel, true);
}
void GameManagerOpenWorld::HideRace_StartMode_Panel() {
  Show(RaceStartModePanel, false);
}
void GameManagerOpenWorld::ShowDay_Race_StartMode_Panel() {
  Show(Day_RaceStart_Mode_Panel, true);
}
void GameManagerOpenWorld::HideDay_Race_StartMode_Panel() {
  Show(Day_RaceStart_Mode_Panel, false);
}

void GameManagerOpenWorld::Showing_Race_Enviornment() {
  HidingAll_Mission();
  Showing_Race_Level();
}

void GameManagerOpenWorld::Showing_Race_Level() {
  Show(LoadingScreenLvl, true);
  Show(Stunts, false);
  const int n = WrappedLevel(keys::kRaceLevelNu, static_cast<int>(RacingLevels.size()));
  CustomAnalytics::eventMessage("Racing" + std::to_string(n) + "_Start");
  // An empty RacingLevels gives n = 0, and 0 < 0 fails, so the list is not indexed.
  if (n < static_cast<int>(RacingLevels.size())) Show(RacingLevels[static_cast<size_t>(n)], true);
  // With this mode set, the restart, next and home switches fall to their default cases.
  ModeNu_To_Played = kNightRace;
}

void GameManagerOpenWorld::Showing_Day_Race_Enviornment() {
  Showing_day_Race_Level();
}

void GameManagerOpenWorld::Showing_day_Race_Level() {
  Show(LoadingScreenLvl, true);
  Show(Stunts, false);
  // The day series wraps on its own count, not on the size of RacingLevels. With a count of 8,
  // five launchers and a saved 6, n stays 6, the error is logged and the scene still loads.
  const int n = WrappedLevel(keys::kRaceLevelNu2, Day_Racing_Levels_Nu);
  CustomAnalytics::eventMessage("Racing_Day" + std::to_string(n) + "_Start");
  if (n < static_cast<int>(RacingLevels.size()))
    Show(RacingLevels[static_cast<size_t>(n)], true);
  else
    engine::Log::Error("GameManagerOpenWorld: no race launcher " + std::to_string(n));
  Scenes().LoadScene("Day TimeGreenLand");
}

void GameManagerOpenWorld::HidingObjects_For_RaceMode() {
  for (auto& g : RaceMode_Objects_ToHide) Show(g, false);
}

void GameManagerOpenWorld::ShowingObjects_For_RaceMode() {
  for (auto& g : RaceMode_Objects_ToHide) Show(g, true);
  // Without an assigned skybox the current one stays in place.
  if (Skybox_OpenWorld) engine::RenderSettings::Current().skybox = Skybox_OpenWorld;
}

void GameManagerOpenWorld::ShowingParkingLevelStartBtn() {
  Show(StartParkingModeButton, true);
}

}  // namespace game
