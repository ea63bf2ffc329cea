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
  ModeNu_To_Played = kParking;
  ShowingParkingLevel();
}

void GameManagerOpenWorld::ShowingParkingLevel() {
  // After the last course the series starts again, so next always leads somewhere.
  if (ParkingLevelNu() >= static_cast<int>(ParkingLevels.size()))
    PlayerPrefs::SetInt(keys::kParkingLevelNu, 0);
  const int m = ParkingLevelNu();
  setEnviornment();
  dataParkingScript = At(dataParkingScriptarray, m);
  if (engine::GameObject* launcher = At(ParkingLevels, m)) {
    // A launcher already on is switched again so it loads its course afresh.
    if (launcher->activeSelf()) launcher->SetActive(false);
    launcher->SetActive(true);
  } else {
    engine::Log::Error("GameManagerOpenWorld: no parking launcher " + std::to_string(m));
  }
}

void GameManagerOpenWorld::settingCarPositonFor_ParkingLevels() {
  FreezePlayer(true);
  if (auto* car = PlayerCar()) car->maxspeed = kParkingSpeedLimit;
  if (dataParkingScript) PlacePlayer(dataParkingScript->SpawnPoint.Get());
  missionStartedAt = Time::time();
  missionEndedAt = -1;
  StopActivity();
  Invoke("MakingKinematicFalse", 0.5f);
  Show(Floor, false);
}

void GameManagerOpenWorld::LevelFinished() {
  if (ModeNu_To_Played != kParking || GameFinished) return;
  const std::string l = std::to_string(currentLevel);
  // The series' own key: the stunt levels' share the plain name.
  const std::string first = "ParkingFirstAttempt" + l;
  if (PlayerPrefs::GetInt(first) == 0) {
    CustomAnalytics::eventMessage("parking" + l + "_clear_1stattempt");
    PlayerPrefs::SetInt(first, 1);
  }
  CustomAnalytics::eventMessage("parking" + l + "_clear_overall");
  LevelDataParkingScript* level = At(dataParkingScriptarray, currentLevel);
  FixCameraAt(level ? level->finishCameraTargetPosition.Get() : nullptr);
  GameFinished = true;
  missionEndedAt = Time::time();
  FreezePlayer(true);
  if (MissionFailPanel && MissionFailPanel->activeSelf()) MissionFailPanel->SetActive(false);
}

void GameManagerOpenWorld::ShowLevelComplete() {
  // The level after the one parked in, however often it was parked in.
  PlayerPrefs::SetInt(keys::kParkingLevelNu, currentLevel + 1);
  RecordWin(false);
  Show(MissionCompletePanel, true);
  CountRatePrompt();
  IsAlreadyPaused = true;
  Time::SetTimeScale(0);
}

void GameManagerOpenWorld::HideCurrentParkingLevel() {
  const int count = static_cast<int>(ParkingLevels.size());
  if (count == 0) return;
  // The course just played, which a restart after a win may have kept behind the saved one.
  if (playedParking_ >= 0 && playedParking_ < count && playedParking_ != ParkingLevelNu())
    Show(ParkingLevels[static_cast<size_t>(playedParking_)], false);
}

void GameManagerOpenWorld::Hiding_CompletePanel_And_SettingCarCamera_For_Next_Level() {
  playedParking_ = currentLevel;
  ShowingParkingLevel();
  HideCurrentParkingLevel();
  FollowPlayerAgain();
  Show(rateUs, false);
  Show(MissionCompletePanel, false);
  GameFinished = false;
  settingCarPositonFor_ParkingLevels();
}

void GameManagerOpenWorld::Restart_For_parkingLevels() {
  if (!GameFinished)
    CustomAnalytics::eventMessage("Parking" + std::to_string(currentLevel) + "_restart");
  // A restart after parking drives the same bay again, so the finish must be open.
  if (GameFinished) {
    GameFinished = false;
    FollowPlayerAgain();
    Show(MissionCompletePanel, false);
    Show(rateUs, false);
  }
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
  if (engine::GameObject* launcher = At(ParkingLevels, currentLevel)) launcher->SetActive(false);
  Time::SetTimeScale(1);
  ModeNu_To_Played = kFreeRoaming;
  GameFinished = false;
  Invoke("MakingKinematicFalse", 0.5f);
}

}  // namespace game
