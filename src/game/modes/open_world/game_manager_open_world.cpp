/*
 * Controls the open-world scene: Start spawns the saved car with free-roaming handling and, when
 * entered from the main menu, opens the mission select; Update then guards the world's edge and,
 * while DriftingLevel is set, runs the drift. Handling has two halves, the car's own figures
 * (LeaveChallenge, Controls_For_DriftMode) and the shared behaviour preset (ApplyBehaviorPreset).
 * Both reach the car through Player, so the car has to be spawned first. Delayed steps are started
 * by name with Invoke.
 */
#include "game/modes/open_world/game_manager_open_world.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/device/handheld.h"
#include "engine/device/system_info.h"
#include "engine/graphics/camera.h"
#include "engine/store/player_prefs.h"
#include "game/menu/main_menu_manager.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/level_data_drift.h"
#include "game/modes/open_world/level_data_parking_script.h"
#include "game/modes/open_world/player_script_for_open_world.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

namespace {

using engine::PlayerPrefs;
using engine::Time;

constexpr int kNormalPreset = 4;
constexpr int kDriftPreset = 2;

// Tolerates unset references, so a scene may leave out panels and buttons.
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

engine::Ref<GameManagerOpenWorld> GameManagerOpenWorld::Instance;

// Returns a reference, so Start clears the shared launch flag itself and not a copy.
bool& GameManagerOpenWorld::FromMainMenu() {
  return ModeLaunchFlags::FromMainMenu;
}

// The names are plain strings that do not follow a renamed method. SetCamera, SetAutoFocues,
// MakingResetPressFalse and LoadingFalse are also passed to Invoke below, so the spellings must
// agree, odd ones included.
TR_DEFINE_COMPONENT(GameManagerOpenWorld) {
  using G = GameManagerOpenWorld;
  ops.SetSingleInstance([] { return G::Instance.Get(); });
  ops.Add("SpawnPlayerVehicle", &G::SpawnPlayerVehicle);
  ops.Add("SetCamera", &G::SetCamera);
  ops.Add("SetAutoFocues", &G::SetAutoFocues);
  ops.Add("LeaveChallenge", &G::LeaveChallenge);
  ops.Add("Controls_For_DriftMode", &G::Controls_For_DriftMode);
  ops.Add("Driving_Behavior_Controller", &G::Driving_Behavior_Controller);
  ops.Add("ResetCar", &G::ResetCar);
  ops.Add("MakingResetPressFalse", &G::MakingResetPressFalse);
  ops.Add("PauseButton", &G::PauseButton);
  ops.Add("ResumeButton", &G::ResumeButton);
  ops.Add("setEnviornment", &G::setEnviornment);
  ops.Add("LoadingFalse", &G::LoadingFalse);
  ops.Add("StopActivity", &G::StopActivity);
  ops.Add("ShowLevelLoadAd", &G::ShowLevelLoadAd);
  ops.Add("RestartLevel", &G::RestartLevel);
  ops.Add("NextLevel", &G::NextLevel);
  ops.Add("MainMenu", &G::MainMenu);
  ops.Add("Home_FromMainLevel", &G::Home_FromMainLevel);
  ops.Add("Restart_ForMainLevel", &G::Restart_ForMainLevel);
  ops.Add("HidingAll_Mission", &G::HidingAll_Mission);
  ops.Add("ShowAll_Missions", &G::ShowAll_Missions);
  ops.Add("Show_DriftStartModePanel", &G::Show_DriftStartModePanel);
  ops.Add("Hide_DriftStartModePanel", &G::Hide_DriftStartModePanel);
  ops.Add("ShowRace_StartMode_Panel", &G::ShowRace_StartMode_Panel);
  ops.Add("HideRace_StartMode_Panel", &G::HideRace_StartMode_Panel);
  ops.Add("ShowDay_Race_StartMode_Panel", &G::ShowDay_Race_StartMode_Panel);
  ops.Add("HideDay_Race_StartMode_Panel", &G::HideDay_Race_StartMode_Panel);
  ops.Add("Showing_Race_Enviornment", &G::Showing_Race_Enviornment);
  ops.Add("Showing_Race_Level", &G::Showing_Race_Level);
  ops.Add("Showing_Day_Race_Enviornment", &G::Showing_Day_Race_Enviornment);
  ops.Add("Showing_day_Race_Level", &G::Showing_day_Race_Level);
  ops.Add("HidingObjects_For_RaceMode", &G::HidingObjects_For_RaceMode);
  ops.Add("ShowingObjects_For_RaceMode", &G::ShowingObjects_For_RaceMode);
  ops.Add("ShowingParkingLevelStartBtn", &G::ShowingParkingLevelStartBtn);
  ops.Add("ShowingDriftEnviornment", &G::ShowingDriftEnviornment);
  ops.Add("ShowingDriftLevel", &G::ShowingDriftLevel);
  ops.Add("settingCarPositonFor_DriftLevels", &G::settingCarPositonFor_DriftLevels);
  ops.Add("Setting_value_for_Expected_Drift_Score", &G::Setting_value_for_Expected_Drift_Score);
  ops.Add("StartingNu_Text", &G::StartingNu_Text);
  ops.Add("MakingKinematicFalse", &G::MakingKinematicFalse);
  ops.Add("HideFinalScore", &G::HideFinalScore);
  ops.Add("Nos_Pressed_For_Drift", &G::Nos_Pressed_For_Drift);
  ops.Add("NOS_Not_Pressed_For_Drift", &G::NOS_Not_Pressed_For_Drift);
  ops.Add("LevelfinishDrift", &G::LevelfinishDrift);
  ops.Add("ShowLevel_fail_Drift", &G::ShowLevel_fail_Drift);
  ops.Add("ShowLevelComplete_Drift", &G::ShowLevelComplete_Drift);
  ops.Add("CalculatePoints", &G::CalculatePoints);
  ops.Add("Next_For_DriftParking", &G::Next_For_DriftParking);
  ops.Add("HideCurrentDriftLevel", &G::HideCurrentDriftLevel);
  ops.Add("Restart_For_DriftLevels", &G::Restart_For_DriftLevels);
  ops.Add("Home_From_DriftingLevels", &G::Home_From_DriftingLevels);
  ops.Add("ShowParkingEnviornment", &G::ShowParkingEnviornment);
  ops.Add("ShowingParkingLevel", &G::ShowingParkingLevel);
  ops.Add("settingCarPositonFor_ParkingLevels", &G::settingCarPositonFor_ParkingLevels);
  ops.Add("LevelFinished", &G::LevelFinished);
  ops.Add("ShowLevelComplete", &G::ShowLevelComplete);
  ops.Add("HideCurrentParkingLevel", &G::HideCurrentParkingLevel);
  ops.Add("Hiding_CompletePanel_And_SettingCarCamera_For_Next_Level",
          &G::Hiding_CompletePanel_And_SettingCarCamera_For_Next_Level);
  ops.Add("Restart_For_parkingLevels", &G::Restart_For_parkingLevels);
  ops.Add("Home_From_ParkingLevels", &G::Home_From_ParkingLevels);
  ops.Add("ShowMissionSelect", &G::ShowMissionSelect);
  ops.Add("HideMissionSelect", &G::HideMissionSelect);
  ops.Add("StartDriftLevel", &G::StartDriftLevel);
  ops.Add("StartParkingLevel", &G::StartParkingLevel);
}

void GameManagerOpenWorld::Awake() {
  Instance = engine::Ref<GameManagerOpenWorld>(*this);
}

void GameManagerOpenWorld::Start() {
  if (FromMainMenu()) {
    // The menu's drift and parking button: the launcher of both series.
    Show(loadingScreen, false);
    Show(NOSButton, false);
    ModeNu_To_Played = kFreeRoaming;
    // The spawn comes before the two handling calls, which would otherwise find no car to change.
    SpawnPlayerVehicle();
    LeaveChallenge();
    ApplyBehaviorPreset(kNormalPreset);
    ShowMissionSelect();
    // Cleared once used, so the next Start takes the other branch unless the flag is set again.
    FromMainMenu() = false;
  } else {
    Show(loadingScreen, false);
    // The time scale is global and may still be 0 from a pause.
    Time::SetTimeScale(1);
    Show(NOSButton, false);
    ModeNu_To_Played = kFreeRoaming;
    StopActivity();
    SpawnPlayerVehicle();
    LeaveChallenge();
    ApplyBehaviorPreset(kNormalPreset);
    CustomAnalytics::eventMessage("Open_World_Start");
  }
  ShowingParkingLevelStartBtn();
  TuneForDeviceMemory();
}

// Fits view distance and particles to the device's memory. The limits are tested in ascending
// order and are inclusive: a device with exactly kFullDetailMB gets a far plane of 250 and no
// particle effects, while one above kFarthestViewMB gets 500. The particle switch sits in the
// shared vehicle settings, so it is not tied to this car.
void GameManagerOpenWorld::TuneForDeviceMemory() {
  const int mb = engine::SystemInfo::systemMemorySize();
  if (blurradial)
    if (auto* camera = blurradial->GetComponent<engine::Camera>())
      camera->farClipPlane = mb <= memory::kFullDetailMB     ? 250.0f
                             : mb <= memory::kFarthestViewMB ? 300.0f
                                                             : 500.0f;
  vehicle::VehicleSettings::Current().dontUseAnyParticleEffects = mb <= memory::kFullDetailMB;
}

void GameManagerOpenWorld::SpawnPlayerVehicle() {
  const int v = PlayerPrefs::GetInt(keys::kSelectedVehicle);
  // The index comes from saved preferences and may not fit the Cars list of this scene. On failure
  // Player is left untouched, and the calls that follow in Start cope with a missing car.
  if (v < 0 || v >= static_cast<int>(Cars.size()) || !spawnPoint) {
    engine::Log::Error("GameManagerOpenWorld: no car " + std::to_string(v) + " to spawn");
    return;
  }
  engine::GameObject& car =
      engine::Instantiate(Cars[static_cast<size_t>(v)], *gameObject().scene(),
                          spawnPoint->transform.Position(), spawnPoint->transform.Rotation());
  Player = &car;
  if (vehicleCamera) {
    vehicleCamera->SetTarget(&car);
    vehicleCamera->Snap();
  }
  // The camera is set up in a chain: distance and height 0.2 seconds after the spawn, then auto
  // focus 2 seconds after that, so about 2.2 seconds in all.
  Invoke("SetCamera", 0.2f);
  if (auto* script = car.GetComponent<PlayerScriptForOpenWorld>())
    for (auto& lamp : script->Headlights) Show(lamp, false);
}

void GameManagerOpenWorld::SetCamera() {
  if (vehicleCamera) {
    vehicleCamera->distance = 10;
    vehicleCamera->height = 2.5f;
  }
  Invoke("SetAutoFocues", 2);
}

void GameManagerOpenWorld::SetAutoFocues() {
  if (vehicleCamera) vehicleCamera->SetAutoFocus(true);
}

// Looked up on each call rather than cached, so it follows Player; callers must handle null.
vehicle::CarController* GameManagerOpenWorld::PlayerCar() const {
  return Player ? Player->GetComponent<vehicle::CarController>() : nullptr;
}

// The shared settings change first because the car's SetBehavior takes no preset of its own.
// Without a car, only the shared half is applied.
void GameManagerOpenWorld::ApplyBehaviorPreset(int preset) {
  vehicle::VehicleSettings::Current().SetBehavior(preset);
  if (auto* car = PlayerCar()) car->SetBehavior();
}

// Writes fixed free-roaming figures instead of bringing back remembered ones, so the car's own
// tuning for these fields is replaced as early as Start. Clearing DriftingLevel also ends the
// drift work in Update, whether or not there is a car.
void GameManagerOpenWorld::LeaveChallenge() {
  if (auto* car = PlayerCar()) {
    car->highspeedsteerAngleAtspeed = 20;
    car->maxspeed = 250;
    car->maxEngineTorque = 1800;
    car->maxEngineRPM = 7000;
    car->minEngineRPM = 1000;
    car->totalGears = 6;
    car->driveType = vehicle::DriveType::RWD;
  }
  DriftingLevel = false;
  Show(FunControls, true);
}

// The drift counterpart of LeaveChallenge: less top speed and fewer gears, but far more torque
// (7000 against 1800) and twice the steering angle at high speed. Setting DriftingLevel lets
// Update score drifts from its next run. The preset is not touched here; callers apply it
// separately.
void GameManagerOpenWorld::Controls_For_DriftMode() {
  if (auto* car = PlayerCar()) {
    car->highspeedsteerAngleAtspeed = 40;
    car->maxspeed = 150;
    car->maxEngineTorque = 7000;
    car->maxEngineTorqueAtRPM = 3500;
    car->brakeTorque = 3000;
    car->maxEngineRPM = 9000;
    car->minEngineRPM = 900;
    car->totalGears = 4;
  }
  DriftingLevel = true;
}

void GameManagerOpenWorld::Driving_Behavior_Controller() {
  // The toggle reads its state from whether the drift controls are showing, not from
  // DriftingLevel, so the panels switched below must stay in step with the handling.
  if (Drift_Controls && Drift_Controls->activeSelf()) {
    LeaveChallenge();
    ApplyBehaviorPreset(kNormalPreset);
    Show(FunControls, true);
    Show(Drift_Controls, false);
    Show(NOSButton, false);
  } else {
    Controls_For_DriftMode();
    ApplyBehaviorPreset(kDriftPreset);
    Show(FunControls, false);
    Show(Drift_Controls, true);
    Show(NOSButton, true);
  }
}

void GameManagerOpenWorld::ResetCar() {
  // The button doubles as the cooldown: while it is not interactable, further resets are ignored.
  // Without a button there is no cooldown.
  if (ResetCarButton && !ResetCarButton->interactable) return;
  // The work is handed over as a callback, so the button is locked only when the car is really put
  // back, and opens again 2 seconds later.
  PauseController::ResetCar([this] {
    PutCarBackOnTheWay();
    if (ResetCarButton) ResetCarButton->interactable = false;
    Invoke("MakingResetPressFalse", 2);
  });
}

void GameManagerOpenWorld::MakingResetPressFalse() {
  if (ResetCarButton) ResetCarButton->interactable = true;
}

void GameManagerOpenWorld::PauseButton(engine::GameObject* panel) {
  // The flag is passed by address so that PauseController can keep it up to date;
  // OnApplicationPause relies on it.
  PauseController::Pause({.panel = panel, .interstitial = false}, &IsAlreadyPaused);
}

void GameManagerOpenWorld::ResumeButton(engine::GameObject* panel) {
  PauseController::Resume(panel, "", false, &IsAlreadyPaused);
}

void GameManagerOpenWorld::OnApplicationPause(bool paused) {
  // Coming back to the app must not undo the player's own pause: with paused false and
  // IsAlreadyPaused true, the scale stays 0.
  Time::SetTimeScale(paused || IsAlreadyPaused ? 0.0f : 1.0f);
}

// ModeNu_To_Played must be set before this call, as it picks the saved key: any mode other than
// kParking reads the drift level.
void GameManagerOpenWorld::setEnviornment() {
  // The level of the series being opened: its events, first-attempt keys and
  // reward speak of it (the saved "CurrentLevel" is another mode's).
  currentLevel = PlayerPrefs::GetInt(ModeNu_To_Played == kParking ? keys::kParkingLevelNu
                                                                  : keys::kDriftLevelNu);
  Invoke("LoadingFalse", 1);
}

// A new notice replaces the current one and starts its 2.5 seconds afresh.
void GameManagerOpenWorld::ShowMissionNotice(const std::string& text) {
  missionNotice = text;
  missionNoticeUntil = Time::time() + 2.5f;
}

void GameManagerOpenWorld::LoadingFalse() {
  Show(LoadingScreenLvl, false);
}

void GameManagerOpenWorld::StopActivity() {
  engine::Handheld::StopActivityIndicator();
  engine::Log::Info("Stop activity");
}

void GameManagerOpenWorld::ShowLevelLoadAd() {}

// The world's edge is guarded in every mode. In a drift, scoring stops once the game is finished
// or while the pause panel shows, but HandleDrift still runs.
void GameManagerOpenWorld::Update() {
  GuardWorldEdge();
  if (!DriftingLevel) return;
  if (!GameFinished && !PausePanelShowing()) ScoreDrift();
  HandleDrift();
}

bool GameManagerOpenWorld::PausePanelShowing() const {
  return PausePanel && PausePanel->activeSelf();
}

// Counts calls in the saved preferences. Starting from 0, five calls store 1 to 5; the sixth finds
// 5, which is over 4, and sets the count back to 0. On that call the prompt is hidden if
// kRateUsDone is set.
void GameManagerOpenWorld::CountRatePrompt() {
  const int rate = PlayerPrefs::GetInt(keys::kRateUs);
  if (rate > 4) {
    PlayerPrefs::SetInt(keys::kRateUs, 0);
    if (PlayerPrefs::GetInt(keys::kRateUsDone) != 0) Show(rateUs, false);
  } else {
    PlayerPrefs::SetInt(keys::kRateUs, rate + 1);
  }
}

}  // namespace game
