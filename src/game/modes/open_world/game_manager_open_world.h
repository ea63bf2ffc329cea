#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/graphics/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vehicle {
class CarController;
class VehicleCamera;
}  // namespace vehicle

namespace game {

class ControllingDriftingCheckPoint;
class DriftingLevelData;
class LevelDataDrift;
class LevelDataParkingScript;
class ParkingLeveldata;

// The "OpenWorld" scene's controller: the player's car and its driving
// profiles, free roaming, the mission markers and start panels, the drift
// and parking missions that run inside the city, the race launches, and the
// pause, reset, restart, next and home buttons routed to the mission under
// way. Its code is split by concern over the game_manager_open_world_*.cpp
// files of this folder.
class GameManagerOpenWorld : public engine::Component {
  TR_COMPONENT(GameManagerOpenWorld, engine::Component)
 public:
  static engine::Ref<GameManagerOpenWorld> Instance;
  // Set by the main menu's drift button: the scene opens the drift mission
  // at once. The first frame clears it.
  static bool& FromMainMenu();

  // What the panel buttons act on.
  enum Mode { kFreeRoaming = 0, kParking = 1, kDrift = 2, kNightRace = 3 };

  // ---- scene references ------------------------------------------------------
  std::vector<engine::Prefab> Cars;
  engine::Ref<engine::GameObject> spawnPoint;
  engine::Ref<vehicle::VehicleCamera> vehicleCamera;
  engine::Ref<engine::GameObject> blurradial;  // the main camera with the radial blur
  std::vector<engine::Ref<engine::GameObject>> All_Missions_of_Enviornment;
  engine::Ref<engine::GameObject> Stunts;
  std::vector<engine::Ref<engine::GameObject>> RacingLevels;
  int Day_Racing_Levels_Nu = 0;
  std::vector<engine::Ref<engine::GameObject>> RaceMode_Objects_ToHide;
  std::shared_ptr<engine::Material> Skybox_OpenWorld;
  engine::Ref<engine::GameObject> DriftStartModePanel, RaceStartModePanel, Day_RaceStart_Mode_Panel;
  engine::Ref<engine::GameObject> StartParkingModeButton;
  engine::Ref<engine::GameObject> PausePanel, MissionCompletePanel, MissionFailPanel, rateUs;
  engine::Ref<engine::GameObject> loadingScreen, LoadingScreenLvl;
  engine::Ref<engine::GameObject> PauseBtn, CarReset;
  engine::Ref<engine::Button> ResetCarButton;
  engine::Ref<engine::GameObject> NOSButton;
  engine::Ref<engine::GameObject> FunControls, Drift_Controls, ControllerBtns;
  // The mission launcher the menu's drift and parking button opens: both
  // series, each with its level buttons.
  engine::Ref<engine::GameObject> MissionSelectPanel;
  std::vector<engine::Ref<engine::Button>> DriftLevelButtons, ParkingLevelButtons;

  // ---- mission references ----------------------------------------------------
  std::vector<engine::Ref<engine::GameObject>> DriftingLevels;
  std::vector<engine::Ref<LevelDataDrift>> dataDriftScriptarray;
  std::vector<engine::Ref<engine::GameObject>> ParkingLevels;
  std::vector<engine::Ref<LevelDataParkingScript>> dataParkingScriptarray;
  engine::Ref<engine::GameObject> Floor;
  engine::Ref<engine::GameObject> DriftData;
  engine::Ref<engine::Text> DriftScoreText, DriftScoreFinal, DriftScore_HolderText;
  engine::Ref<engine::Text> DriftScoreToGetText, Total_Score_toAcheiveText;
  std::vector<int> Expected_DriftScore_Values;
  std::vector<std::string> Drift_Score_ToGetText_Array;
  engine::Ref<engine::GameObject> DriftStartPanel;
  std::vector<std::string> stars;  // 0 target missed, 1 target reached
  engine::Ref<engine::Image> star_MainImage;
  engine::Ref<engine::Text> TotalPoints;

  // ---- state -----------------------------------------------------------------
  engine::Ref<engine::GameObject> Player;
  int ModeNu_To_Played = kFreeRoaming;
  bool IsAlreadyPaused = false;
  bool GameFinished = false;
  bool DriftingLevel = true;
  int currentLevel = 0;
  engine::Ref<LevelDataDrift> dataDriftScript;
  engine::Ref<LevelDataParkingScript> dataParkingScript;
  engine::Ref<ControllingDriftingCheckPoint> controllingDriftingCheckPoint;
  engine::Ref<DriftingLevelData> driftinglevelsdata;
  engine::Ref<ParkingLeveldata> parkinglevelsdata;
  int DriftScore = 0;
  int TotalDriftScore = 0;
  int ExpectedDriftScore = 0;
  bool ControllingDrift = false;
  bool ispressed = false;
  int points = 0;
  // A short line the mission's goal panel shows (a finish reached too soon, say).
  std::string missionNotice;
  float missionNoticeUntil = 0;  // game time
  float missionStartedAt = 0;    // game time the mission's clock started from
  float missionEndedAt = -1;     // game time of its finish; -1 while under way

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // ---- flow (game_manager_open_world.cpp) -----------------------------------
  void SpawnPlayerVehicle();
  void SetCamera();
  void SetAutoFocues();
  void LeaveChallenge();
  void Controls_For_DriftMode();
  void Driving_Behavior_Controller();
  void ResetCar();
  void MakingResetPressFalse();
  void PauseButton(engine::GameObject* panel);
  void ResumeButton(engine::GameObject* panel);
  void setEnviornment();
  void LoadingFalse();
  void StopActivity();
  void ShowLevelLoadAd();

  // ---- panel buttons and launches (game_manager_open_world_buttons.cpp) ------
  void RestartLevel();
  engine::Routine NextLevel();
  void MainMenu();
  void Home_FromMainLevel();
  void Restart_ForMainLevel();
  void HidingAll_Mission();
  void ShowAll_Missions();
  void Show_DriftStartModePanel();
  void Hide_DriftStartModePanel();
  void ShowRace_StartMode_Panel();
  void HideRace_StartMode_Panel();
  void ShowDay_Race_StartMode_Panel();
  void HideDay_Race_StartMode_Panel();
  void Showing_Race_Enviornment();
  void Showing_Race_Level();
  void Showing_Day_Race_Enviornment();
  void Showing_day_Race_Level();
  void HidingObjects_For_RaceMode();
  void ShowingObjects_For_RaceMode();
  void ShowingParkingLevelStartBtn();

  // ---- drift missions (game_manager_open_world_drift.cpp) ---------------------
  void ShowingDriftEnviornment();
  void ShowingDriftLevel();
  void settingCarPositonFor_DriftLevels();
  void Setting_value_for_Expected_Drift_Score();
  engine::Routine StartingNu_Text();
  void MakingKinematicFalse();
  void HideFinalScore();
  void Nos_Pressed_For_Drift();
  void NOS_Not_Pressed_For_Drift();
  void LevelfinishDrift();
  void ShowLevel_fail_Drift();
  void ShowLevelComplete_Drift();
  void CalculatePoints();
  void Next_For_DriftParking();
  void HideCurrentDriftLevel();
  void Restart_For_DriftLevels();
  void Home_From_DriftingLevels();

  // ---- mission launcher (game_manager_open_world_select.cpp) -----------------
  void ShowMissionSelect();
  void HideMissionSelect();
  void StartDriftLevel(int level);
  void StartParkingLevel(int level);

  // ---- parking missions (game_manager_open_world_parking.cpp) -----------------
  void ShowParkingEnviornment();
  void ShowingParkingLevel();
  void settingCarPositonFor_ParkingLevels();
  void LevelFinished();
  void ShowLevelComplete();
  void HideCurrentParkingLevel();
  void Hiding_CompletePanel_And_SettingCarCamera_For_Next_Level();
  void Restart_For_parkingLevels();
  void Home_From_ParkingLevels();

  vehicle::CarController* PlayerCar() const;
  int DriftReward() const;
  // Where R puts the car: the nearest street facing along it, or in a drift
  // mission the course's line facing the next gate.
  void PutCarBackOnTheWay();
  void ShowMissionNotice(const std::string& text);

 private:
  void ApplyBehaviorPreset(int preset);
  void TuneForDeviceMemory();
  void CountRatePrompt();
  void ScoreDrift();
  bool OnDriftCourse() const;
  void PutCar(const engine::Vector3& at, float yaw);
  void GuardWorldEdge();
  void RecordWin(bool drift);
  void HandleDrift();
  void FreezePlayer(bool kinematic);
  void PlacePlayer(engine::GameObject* at);
  void FollowPlayerAgain();
  void FixCameraAt(engine::GameObject* at);
  void ShowTargetGroup(bool on);
  void ShowDriftTotal();
  int DriftLevelNu() const;
  bool PausePanelShowing() const;

  int startSequence_ = 0;
  int playedParking_ = -1;  // the parking course left behind by next  // the latest drift start
                            // sequence; older ones stop
};

}  // namespace game
