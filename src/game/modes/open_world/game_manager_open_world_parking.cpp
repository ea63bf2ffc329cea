/*
 * Runs the parking missions on the same manager state as the other modes. The stored level number
 * picks a launcher, which reloads the course and then has the car placed. Finishing takes two
 * steps: LevelFinished freezes the car while the number still names the level played, and
 * ShowLevelComplete moves the number on and stops time. From there play goes on to the next level
 * or back to free roaming.
 */
#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/level_data_parking_script.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

namespace {

using engine::PlayerPrefs;
using engine::Time;

constexpr float kParkingSpeedLimit = 100;

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

int ParkingLevelNu() {
  return PlayerPrefs::GetInt(keys::kParkingLevelNu);
}

}  // namespace

void GameManagerOpenWorld::ShowParkingEnviornment() {
  // Already in a mission: the marker is not for now.
  if (ModeNu_To_Played != kFreeRoaming) return;
  ShowingParkingLevel();
  ModeNu_To_Played = kParking;
}

void GameManagerOpenWorld::ShowingParkingLevel() {
  // After the last course the series starts again, so next always leads somewhere.
  if (ParkingLevelNu() >= static_cast<int>(ParkingLevels.size()))
    PlayerPrefs::SetInt(keys::kParkingLevelNu, 0);
  const int m = ParkingLevelNu();
  dataParkingScript = At(dataParkingScriptarray, m);
  // The launcher can already be on when the list has a single entry, since next then wraps to the
  // same level.
  if (engine::GameObject* launcher = At(ParkingLevels, m)) {
    // A launcher already on is switched again so it loads its course afresh.
    if (launcher->activeSelf()) launcher->SetActive(false);
    launcher->SetActive(true);
  } else {
    engine::Log::Error("GameManagerOpenWorld: no parking launcher " + std::to_string(m));
  }
}

// Runs when the launcher's course has loaded; on the way to a next level it also runs straight
// away, without waiting for that load. The freeze comes before the move, and the car is released
// half a second later.
void GameManagerOpenWorld::settingCarPositonFor_ParkingLevels() {
  FreezePlayer(true);
  if (auto* car = PlayerCar()) car->maxspeed = kParkingSpeedLimit;
  if (dataParkingScript) PlacePlayer(dataParkingScript->SpawnPoint.Get());
  StopActivity();
  Invoke("MakingKinematicFalse", 0.5f);
  Show(Floor, false);
}

void GameManagerOpenWorld::LevelFinished() {
  // A repeated call after the finish, or one from another mode, does nothing, so one finish sends
  // its events once.
  if (ModeNu_To_Played != kParking || GameFinished) return;
  const std::string l = std::to_string(currentLevel);
  if (PlayerPrefs::GetInt("FirstAttempt" + l) == 0) {
    CustomAnalytics::eventMessage("parking" + l + "_clear_1stattempt");
    PlayerPrefs::SetInt("FirstAttempt" + l, 1);
  }
  CustomAnalytics::eventMessage("parking" + l + "_clear_overall");
  LevelDataParkingScript* level = At(dataParkingScriptarray, ParkingLevelNu());
  FixCameraAt(level ? level->finishCameraTargetPosition.Get() : nullptr);
  GameFinished = true;
  FreezePlayer(true);
  if (MissionFailPanel && MissionFailPanel->activeSelf()) MissionFailPanel->SetActive(false);
}

void GameManagerOpenWorld::ShowLevelComplete() {
  // This may store a number equal to the level count, which ShowingParkingLevel wraps: with 5
  // levels, finishing 4 stores 5, and next turns that into 0.
  PlayerPrefs::SetInt(keys::kParkingLevelNu, ParkingLevelNu() + 1);
  Show(MissionCompletePanel, true);
  CountRatePrompt();
  IsAlreadyPaused = true;
  Time::SetTimeScale(0);
}

void GameManagerOpenWorld::HideCurrentParkingLevel() {
  const int count = static_cast<int>(ParkingLevels.size());
  if (count == 0) return;
  // The level before this one; before the first comes the last (the series wraps).
  const int previous = (ParkingLevelNu() - 1 + count) % count;
  if (previous != ParkingLevelNu()) Show(ParkingLevels[static_cast<size_t>(previous)], false);
}

void GameManagerOpenWorld::Hiding_CompletePanel_And_SettingCarCamera_For_Next_Level() {
  ShowingParkingLevel();
  HideCurrentParkingLevel();
  FollowPlayerAgain();
  Show(rateUs, false);
  Show(MissionCompletePanel, false);
  GameFinished = false;
  settingCarPositonFor_ParkingLevels();
}

// The course is not loaded again; only the car goes back to its start.
void GameManagerOpenWorld::Restart_For_parkingLevels() {
  if (!GameFinished)
    CustomAnalytics::eventMessage("Parking" + std::to_string(ParkingLevelNu()) + "_restart");
  settingCarPositonFor_ParkingLevels();
}

void GameManagerOpenWorld::Home_From_ParkingLevels() {
  engine::Engine::Current().Scenes().UnloadSceneAsync(LevelDataParkingScript::kCourseScene);
  FreezePlayer(true);
  Show(PausePanel, false);
  Show(MissionCompletePanel, false);
  Show(MissionFailPanel, false);
  if (spawnPoint) PlacePlayer(spawnPoint.Get());
  FollowPlayerAgain();
  Show(rateUs, false);
  if (engine::GameObject* launcher = At(ParkingLevels, ParkingLevelNu()))
    launcher->SetActive(false);
  Time::SetTimeScale(1);
  // Once the mode is free roaming, ShowParkingEnviornment accepts a marker again.
  ModeNu_To_Played = kFreeRoaming;
  GameFinished = false;
  Invoke("MakingKinematicFalse", 0.5f);
}

}  // namespace game
