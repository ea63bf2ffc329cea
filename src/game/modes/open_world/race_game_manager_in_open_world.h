#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "game/shell/finish_order.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

namespace vehicle {
enum class DriveType;
class CarController;
class VehicleCamera;
class WaypointsContainer;
}  // namespace vehicle

namespace game {

class AiCarController_For_OpenWorld;
class MapCameraController;
class RaceLevelDataHolder;
class RaceLevelData_OpenWorld;

// The controller of both race scenes of the open world, night
// ("NightRaceTrack") and day (any other scene name): the player's car and
// the opponents, the start sequence, the nitro and its gauge, the catch-up
// rule on the opponents' routes, the finish and its standing, results,
// coins and the way back to the city. Split by concern over the
// race_game_manager_in_open_world*.cpp files of this folder.
class RaceGameManager_In_OpenWorld : public engine::Component {
  TR_COMPONENT(RaceGameManager_In_OpenWorld, engine::Component)
 public:
  static constexpr int kRacePreset = 4;
  static constexpr int kReward = 1500;
  static constexpr int kLastPlayerCheckpoint = 36;
  static constexpr float kCatchUpInterval = 5;
  static constexpr float kFinishLineDelay = 20;
  static constexpr float kGaugeRefill = 0.05f;  // per second
  static constexpr float kGaugeDrain = 0.2f;    // per second while boosting
  static constexpr float kGaugeEmpty = 0.01f;

  // What the player's car is given for a race.
  struct CarValues {
    float steerReducedFrom, highSpeedSteer, maxSpeed, torque, brake, maxRpm, minRpm;
    vehicle::DriveType drive;
    float fieldOfView;
  };

  // ---- scene references ------------------------------------------------------
  std::vector<engine::Prefab> Cars;
  std::vector<engine::Ref<engine::GameObject>> CarSpawnPoints;
  // Opponent templates; the opponent made from a template at index i is
  // kept at index i of AICar_Spawned.
  std::vector<engine::Prefab> AICar;
  std::vector<engine::Ref<engine::GameObject>> AICar_Spawned;
  engine::Ref<vehicle::WaypointsContainer> waypointsContainer;
  std::vector<engine::Ref<engine::GameObject>> checkpoints;
  engine::Ref<vehicle::VehicleCamera> vehicleCamera;
  engine::Ref<engine::GameObject> cameraObject;
  engine::Ref<MapCameraController> mapcamera_Controller;
  engine::Ref<engine::Camera> blurradial;
  engine::Ref<engine::GameObject> RaceStartPanel;
  engine::Ref<engine::GameObject> ControllerBtns;
  engine::Ref<engine::GameObject> Nosbtn;
  engine::Ref<engine::Image> NosImage;
  engine::Ref<engine::Text> TotalPoints, currentPoints;
  engine::Ref<engine::Text> LevelFailInfo;
  engine::Ref<engine::GameObject> YouFailPanel;
  engine::Ref<engine::GameObject> CongratulationPanel;
  engine::Ref<engine::GameObject> LoadingScreenLvl;
  engine::Ref<engine::GameObject> DirectionalLight_Game;
  // The light button's two faces: the one shown offers the other state.
  engine::Ref<engine::GameObject> LightOnButton, LightOffButton;

  // ---- state -----------------------------------------------------------------
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> SpawnPoint;
  engine::Ref<RaceLevelDataHolder> raceleveldataholder;
  engine::Ref<RaceLevelData_OpenWorld> raceleveldata_script;
  bool multiple_Car_Race_Bool = false;
  engine::Ref<engine::GameObject> AI_Car;
  engine::Ref<AiCarController_For_OpenWorld> aiCarController_For_OpenWorld;
  std::vector<engine::Ref<vehicle::WaypointsContainer>> waypointsContainer_List;
  std::vector<engine::Ref<AiCarController_For_OpenWorld>> aiCarController_For_OpenWorld_List;
  int checkpoint_Counter_For_player = 0;
  float distance_btwnCheck_For_Player = 0;
  float distance_btwnCheck_For_AI = 0;
  engine::Ref<engine::GameObject> startCamera;
  bool Change_Speed_of_AI_Bool = false;
  bool RaceStart_Bool = false;
  bool IsAlreadyPaused = false;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  // Night by the active scene's name.
  bool IsNight() const;
  // "RaceLevelNu" at night, "RaceLevelNu2" by day, and its saved value k.
  const char* LevelKey() const;
  int LevelNu() const;
  // The analytics event prefix + k + suffix.
  std::string Event(std::string_view suffix) const;
  vehicle::CarController* PlayerCar() const;
  bool ControlsShowing() const;
  // Checkpoints a car passes in order (every lap) before the finish counts it.
  int CheckpointsToFinish() const { return static_cast<int>(checkpoints.size()); }
  int Laps() const;
  int CheckpointsPerLap() const;
  // The start waits while the player cannot drive (an advert on screen).
  bool StartHeld() const;
  // Seconds since the start, stopped at the player's finish.
  float RaceTime() const { return raceTime_; }
  // Every car of the race, the player's first.
  std::vector<engine::GameObject*> RaceCars() const;
  // The player's place now (1 = leading), and the cars racing.
  int PlayerPosition() const;
  int CarsInRace() const;
  // Seconds to the car ahead at the player's pace; 0 when leading.
  float GapAhead() const;
  // The next checkpoint zone of the player, or null when the course is done.
  engine::GameObject* PlayerNextCheckpoint() const;
  // Puts the player's car on the road at the last checkpoint it passed,
  // facing the next; at its start place before the first.
  void PlaceAtLastCheckpoint();
  // The player has been driving against the course for a moment.
  bool PlayerWrongWay() const { return wrongWay_; }
  // The reset button and key.
  void ResetCar();
  bool PlayerBoosting() const;
  float GaugeFill() const;

  // ---- set-up and start (race_game_manager_in_open_world.cpp) ----------------
  void SettingDriftingEnviornment();
  void SpawnPlayerVehicle();
  void SpawnOpponentVehicle();
  void SpawnOpponentVehicles();
  void Car_values_For_Race();
  void Car_values_For_DayTime_Race();
  engine::Routine StartingNu_Text();
  void ShowFinishline();

  // ---- racing (race_game_manager_in_open_world_race.cpp) ---------------------
  void NosButton_Pressed();
  void Changingbool_Value();
  void Making_EnemySpeed_less_than_player();
  void Making_EnemySpeed_More_than_player();
  void Making_AICARs_Speed_less_than_player();
  void Making_AICARs_Speed_More_than_player();
  // The player's car entered a zone: counts it when it is the next checkpoint.
  void Checking_CheckPoint_For_Player(const std::string& zoneName);

  // ---- results and buttons (race_game_manager_in_open_world_results.cpp) -----
  // type 0: the player crossed the finish; 1: an opponent did.
  void CheckPosition(int PositionNo, int type, engine::GameObject* car);
  void ShowLevelComplete();
  void CalculatePoints();
  void MakingLevelComplete();
  void LevelFail_Race();
  void makeLevelFail();
  void Showing_CongratulationPanel();
  void PauseButton(engine::GameObject* panel);
  void ResumeButton(engine::GameObject* panel);
  void RestartLevel();
  void RestartLevel_For_CompletePanel();
  void NextLevel();
  void Home_from_Race_mode();
  void Control_DirectionalLight(bool lighttorch);

 private:
  void ApplyCarValues();
  void ApplyRaceValues(const CarValues& values);
  void ShowBoostLooks(bool boosting);
  void ReleaseOpponents();
  void FreezeOpponent(engine::GameObject& car, bool frozen);
  engine::GameObject* MakeOpponent(int templateIndex, engine::GameObject* at,
                                   vehicle::WaypointsContainer* route, int slot);
  void UpdateNosGauge();
  void CatchUpSingle();
  void CatchUpSeveral();
  bool OpponentAhead(const AiCarController_For_OpenWorld& opponent);
  float DistanceToCheckpoint(const engine::GameObject* car, int counter, float last) const;
  void EndCatchUpEvaluation();
  void SetRouteSpeed(size_t route, float kmh);
  void Reload(bool lowerLevel);
  int CounterOf(const engine::GameObject* car) const;
  float AlongOf(const engine::GameObject* car) const;
  void NoteFinish(engine::GameObject* car);
  void ShowResults();

  void WatchDirection(float dt);
  // Waits that many seconds of game time while no advert hides the screen.
  engine::Routine SeenWait(float seconds);

  bool leaving_ = false;  // a way out has been taken
  bool wrongWay_ = false;
  float wrongFor_ = 0;
  float raceTime_ = 0;
  bool playerFinished_ = false;
  FinishOrder finish_;

 public:
  // The result panels' lines: finishing order, and time with the best.
  std::vector<engine::Ref<engine::Text>> ResultOrder, ResultTime;
};

}  // namespace game
