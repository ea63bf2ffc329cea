/*
 * Runs a drift mission from its launch to its result. ShowingDriftLevel picks the saved level and
 * turns on its launcher, settingCarPositonFor_DriftLevels freezes and places the car, and the
 * StartingNu_Text routine times the banner, the controls and the buttons. ScoreDrift counts each
 * slide and banks it in TotalDriftScore, which LevelfinishDrift compares with the target to choose
 * the complete or the fail panel. Two level numbers matter throughout: currentLevel is the course
 * being played, while the saved number is the one to open next and moves ahead on a win.
 */
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/drifting_level_data.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/level_data_drift.h"
#include "game/modes/open_world/player_script_for_open_world.h"
#include "game/shell/coins.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

namespace {

using engine::PlayerPrefs;
using engine::Time;

// Preset numbers for ApplyBehaviorPreset: this one goes on when a drift level opens, the next one
// when the player goes home.
constexpr int kDriftPreset = 2;
constexpr int kNormalPreset = 4;
constexpr int kTargetLevels = 10;  // levels 0 to 9 have a target of their own
constexpr float kScoringSpeed = 20;
constexpr float kAllWheelBelow = 50;
// Seconds between reaching the finish and the result panel.
constexpr float kResultDelay = 3;
constexpr float kCourseCorridor = 30;  // metres either side of the course's line
// The start sequence: the banner after a second, for four; then the controls.
constexpr float kBannerAfter = 1;
constexpr float kBannerFor = 4;
// Seconds the target stays up after the controls appear; the pause and reset buttons come back
// when it goes.
constexpr float kTargetFor = 4;
// Prefixes of saved keys; the level number is appended, so level 3 uses "DriftFirstAttempt3".
constexpr std::string_view kDriftFirstClear = "DriftFirstAttempt";
constexpr std::string_view kDriftFirstFail = "DriftFirstAttempt_fail";

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  // The lower bound is tested before the cast, since a negative int turned into size_t would
  // become a huge index.
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

}  // namespace

int GameManagerOpenWorld::DriftLevelNu() const {
  return PlayerPrefs::GetInt(keys::kDriftLevelNu);
}

void GameManagerOpenWorld::ShowingDriftEnviornment() {
  // Pause and reset stay hidden through the start sequence; StartingNu_Text shows them again at
  // its end.
  Show(PauseBtn, false);
  Show(CarReset, false);
  HidingAll_Mission();
  // The mode first: the course it opens names its level after it.
  ModeNu_To_Played = kDrift;
  ShowingDriftLevel();
}

void GameManagerOpenWorld::ShowingDriftLevel() {
  Show(Stunts, false);
  // A win on the last course saves a number one past the end. With 10 launchers, a saved 10 goes
  // back to 0.
  if (DriftLevelNu() >= static_cast<int>(DriftingLevels.size()))
    PlayerPrefs::SetInt(keys::kDriftLevelNu, 0);
  const int n = DriftLevelNu();
  setEnviornment();
  CustomAnalytics::eventMessage("Drifting" + std::to_string(n) + "_Start");
  // The launcher places the car as soon as it is on, so it must be the current one first.
  dataDriftScript = At(dataDriftScriptarray, n);
  if (engine::GameObject* launcher = At(DriftingLevels, n))
    launcher->SetActive(true);
  else
    engine::Log::Error("GameManagerOpenWorld: no drift launcher " + std::to_string(n));
  ApplyBehaviorPreset(kDriftPreset);
  Controls_For_DriftMode();
  Show(NOSButton, true);
  Show(FunControls, false);
  Show(Drift_Controls, false);
}

void GameManagerOpenWorld::FreezePlayer(bool kinematic) {
  if (!Player) return;
  auto* body = Player->GetComponent<engine::Rigidbody>();
  if (!body) return;
  // Speeds are cleared only on freezing, before the body turns kinematic, so a car released later
  // does not carry on with its old motion.
  if (kinematic) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  body->SetIsKinematic(kinematic);
}

void GameManagerOpenWorld::PlacePlayer(engine::GameObject* at) {
  if (!Player || !at) return;
  Player->transform.SetPosition(at->transform.Position());
  Player->transform.SetRotation(at->transform.Rotation());
  // The car has jumped rather than driven here, so the camera is told to snap once the new pose is
  // set.
  if (vehicleCamera) vehicleCamera->Snap();
}

void GameManagerOpenWorld::FollowPlayerAgain() {
  if (!vehicleCamera) return;
  vehicleCamera->SetTarget(Player.Get());
  vehicleCamera->SetEnabled(true);
  vehicleCamera->Snap();
}

void GameManagerOpenWorld::FixCameraAt(engine::GameObject* at) {
  if (!vehicleCamera) return;
  // The follow camera is switched off even without a target object, and then holds its last pose.
  // FollowPlayerAgain undoes this.
  vehicleCamera->SetEnabled(false);
  if (!at) return;
  vehicleCamera->transform().SetPosition(at->transform.Position());
  vehicleCamera->transform().SetRotation(at->transform.Rotation());
}

void GameManagerOpenWorld::ShowTargetGroup(bool on) {
  if (DriftScoreToGetText)
    if (engine::GameObject* group = DriftScoreToGetText->gameObject().Parent())
      group->SetActive(on);
}

void GameManagerOpenWorld::ShowDriftTotal() {
  SetText(DriftScore_HolderText, std::to_string(TotalDriftScore));
}

void GameManagerOpenWorld::settingCarPositonFor_DriftLevels() {
  Time::SetTimeScale(1);
  Show(ControllerBtns, false);
  StopActivity();
  // The car is frozen before it is moved, and the MakingKinematicFalse call queued at the end lets
  // it go again.
  FreezePlayer(true);
  if (auto* car = PlayerCar()) car->driveType = vehicle::DriveType::FWD;
  if (dataDriftScript) PlacePlayer(dataDriftScript->SpawnPoint.Get());
  // Looked up at each placement, because going home unloads the course scene and an earlier
  // reference may no longer fit.
  controllingDriftingCheckPoint =
      engine::Engine::Current().FindObjectOfType<ControllingDriftingCheckPoint>();
  if (controllingDriftingCheckPoint) {
    controllingDriftingCheckPoint->OnRestart_Scene();
    if (dataDriftScript) controllingDriftingCheckPoint->start = dataDriftScript->SpawnPoint;
  }
  Setting_value_for_Expected_Drift_Score();
  // The clock runs from the hand-over of the controls, not through the banner.
  missionStartedAt = Time::time() + kBannerAfter + kBannerFor;
  missionEndedAt = -1;
  StartRoutine(StartingNu_Text());
  // The body is released after one second, but the driving buttons stay hidden until the banner
  // ends at about five, so the car can settle on its wheels first.
  Invoke("MakingKinematicFalse", 1);
}

void GameManagerOpenWorld::Setting_value_for_Expected_Drift_Score() {
  // The course on the road, not the saved next one: a restart after a win replays it.
  const int n = currentLevel;
  for (int i = 0; i < kTargetLevels; ++i) {
    // Only the turn where i equals the level does anything. For level 10 or above no turn matches,
    // and the previous target and texts stay.
    if (i != n) continue;
    if (i < static_cast<int>(Expected_DriftScore_Values.size()))
      ExpectedDriftScore = Expected_DriftScore_Values[static_cast<size_t>(i)];
    else
      engine::Log::Error("GameManagerOpenWorld: no drift target for level " + std::to_string(i));
    SetText(Total_Score_toAcheiveText, std::to_string(ExpectedDriftScore));
    if (i < static_cast<int>(Drift_Score_ToGetText_Array.size()))
      SetText(DriftScoreToGetText, Drift_Score_ToGetText_Array[static_cast<size_t>(i)]);
  }
}

engine::Routine GameManagerOpenWorld::StartingNu_Text() {
  // A new placement replays the sequence from its start.
  const int mine = ++startSequence_;
  // The first run holds 1; a restart raises startSequence_ to 2, so the first run sees the
  // mismatch after its current wait and ends without touching the panels. The check must follow
  // each wait.
  auto stale = [this, mine] { return mine != startSequence_; };
  Time::SetTimeScale(1);
  ShowTargetGroup(false);
  Show(DriftStartPanel, false);
  co_await engine::Wait(kBannerAfter);
  if (stale()) co_return;
  Show(DriftStartPanel, true);
  engine::Image* banner =
      DriftStartPanel ? DriftStartPanel->GetComponent<engine::Image>() : nullptr;
  if (banner) banner->SetEnabled(true);
  // A finished run may have left the target-reached picture here, so the banner starts again from
  // the first one.
  if (star_MainImage && !stars.empty()) star_MainImage->SetPicture(stars[0]);
  co_await engine::Wait(kBannerFor);
  if (stale()) co_return;
  // The banner has said its piece; the goal stays on the mission panel.
  Show(DriftStartPanel, false);
  ShowTargetGroup(true);
  Show(ControllerBtns, true);
  // Replaces the estimate made at placement with the moment the controls really appear.
  missionStartedAt = Time::time();
  co_await engine::Wait(kTargetFor);
  if (stale()) co_return;
  ShowTargetGroup(false);
  Time::SetTimeScale(1);
  Show(PauseBtn, true);
  Show(CarReset, true);
}

// Reached by name through Invoke, also from the parking missions, so a rename must change those
// strings too.
void GameManagerOpenWorld::MakingKinematicFalse() {
  FreezePlayer(false);
  Show(loadingScreen, false);
  Show(PausePanel, false);
}

bool GameManagerOpenWorld::OnDriftCourse() const {
  if (ModeNu_To_Played != kDrift) return true;  // free roaming scores anywhere
  const ControllingDriftingCheckPoint* gates = controllingDriftingCheckPoint.Get();
  if (!gates || !Player) return false;
  // The edge counts: 30 metres from the line still scores, anything beyond does not.
  return gates->DistanceFromCourse(Player->transform.Position()) <= kCourseCorridor;
}

void GameManagerOpenWorld::ScoreDrift() {
  vehicle::CarController* car = PlayerCar();
  if (!car) return;
  // Each call during a valid slide adds one point. After 120 such calls DriftScore is 120, and
  // when the slide ends a total of 300 becomes 420. Dropping to scoring speed or below only pauses
  // the count, as the chain is banked when isDrifting turns false.
  if (car->isDrifting()) {
    // A slide off the course neither counts nor ends the chain.
    if (car->speed() > kScoringSpeed && OnDriftCourse()) {
      // The slide's count takes the start's target's place under the goal panel.
      if (!ControllingDrift) ShowTargetGroup(false);
      Show(DriftData, true);
      ControllingDrift = true;
      ++DriftScore;
      SetText(DriftScoreText, std::to_string(DriftScore));
    }
  } else if (ControllingDrift) {
    Show(
        engine::Ref<engine::GameObject>(DriftScoreFinal ? &DriftScoreFinal->gameObject() : nullptr),
        true);
    SetText(DriftScoreFinal, std::to_string(DriftScore));
    Show(DriftData, false);
    TotalDriftScore += DriftScore;
    DriftScore = 0;
    // Restarts the 0.45 second timer, so a chain ending soon after another does not have its
    // figure hidden by the earlier call.
    CancelInvoke("HideFinalScore");
    Invoke("HideFinalScore", 0.45f);
    ControllingDrift = false;
  }
}

void GameManagerOpenWorld::HideFinalScore() {
  // The total on screen is refreshed only now, so it trails the banked value while the chain's
  // final figure is showing.
  ShowDriftTotal();
  if (DriftScoreFinal) DriftScoreFinal->gameObject().SetActive(false);
}

void GameManagerOpenWorld::HandleDrift() {
  vehicle::CarController* car = PlayerCar();
  if (!car) return;
  // A pressed NOS button forces all-wheel drive and full gas. Otherwise speed decides: 50 gives
  // AWD, 51 gives FWD.
  if (ispressed) {
    car->driveType = vehicle::DriveType::AWD;
    if (auto* buttons = vehicle::VehicleButtons::Current()) buttons->gas.SetValue(1);
  } else {
    car->driveType =
        car->speed() <= kAllWheelBelow ? vehicle::DriveType::AWD : vehicle::DriveType::FWD;
  }
}

void GameManagerOpenWorld::Nos_Pressed_For_Drift() {
  if (Player)
    if (auto* script = Player->GetComponent<PlayerScriptForOpenWorld>())
      Show(script->NosParticles, true);
  ispressed = true;
}

void GameManagerOpenWorld::NOS_Not_Pressed_For_Drift() {
  if (Player)
    if (auto* script = Player->GetComponent<PlayerScriptForOpenWorld>())
      Show(script->NosParticles, false);
  // HandleDrift leaves the gas alone once the button is up, so the value it held at 1 has to be
  // cleared here.
  if (auto* buttons = vehicle::VehicleButtons::Current()) buttons->gas.SetValue(0);
  ispressed = false;
}

void GameManagerOpenWorld::LevelfinishDrift() {
  // Only a drift mission under way has a finish to reach.
  if (ModeNu_To_Played != kDrift || GameFinished) return;
  // The finish is the end of the course: every gate first, in order.
  if (controllingDriftingCheckPoint && !controllingDriftingCheckPoint->AllPassed()) {
    ShowMissionNotice("Pass gate " +
                      std::to_string(controllingDriftingCheckPoint->CurrentCheckpoint_Nu) +
                      " first");
    // GameFinished is still false, so the finish can be tried again once the gates are passed.
    return;
  }
  LevelDataDrift* level = At(dataDriftScriptarray, currentLevel);
  FixCameraAt(level ? level->finishCameraTargetPosition.Get() : nullptr);
  // Blocks a second finish, which would queue another result panel.
  GameFinished = true;
  missionEndedAt = Time::time();
  ShowTargetGroup(true);
  Show(DriftData, false);
  // Meeting the target exactly is a win. Only banked chains count; points still in DriftScore are
  // not part of the total.
  const bool reached = TotalDriftScore >= ExpectedDriftScore;
  if (star_MainImage && stars.size() > 1) star_MainImage->SetPicture(stars[reached ? 1 : 0]);
  // The methods are looked up by these names, so the strings must match them.
  Invoke(reached ? "ShowLevelComplete_Drift" : "ShowLevel_fail_Drift", kResultDelay);
}

void GameManagerOpenWorld::ShowLevel_fail_Drift() {
  const std::string l = std::to_string(currentLevel);
  // Keys of the drift series' own: the stunt levels' share the plain names.
  if (PlayerPrefs::GetInt(std::string(kDriftFirstFail) + l) == 0) {
    CustomAnalytics::eventMessage("drifting" + l + "_Fail_1stattempt");
    // Marks the level so the first-attempt event is sent once, while the overall event below goes
    // out on each fail.
    PlayerPrefs::SetInt(std::string(kDriftFirstFail) + l, 1);
  }
  CustomAnalytics::eventMessage("drifting" + l + "_Fail_overall");
  Show(DriftStartPanel, false);
  Show(MissionFailPanel, true);
  DriftScore = 0;
  TotalDriftScore = 0;
  SetText(DriftScore_HolderText, "0");
  IsAlreadyPaused = true;
  // Game time stands still behind the panel; restart, next and home each have to set it going
  // again.
  Time::SetTimeScale(0);
}

void GameManagerOpenWorld::ShowLevelComplete_Drift() {
  const std::string l = std::to_string(currentLevel);
  if (PlayerPrefs::GetInt(std::string(kDriftFirstClear) + l) == 0) {
    CustomAnalytics::eventMessage("drifting" + l + "_clear_1stattempt");
    PlayerPrefs::SetInt(std::string(kDriftFirstClear) + l, 1);
  }
  CustomAnalytics::eventMessage("drifting" + l + "_clear_overall");
  Show(DriftStartPanel, false);
  Show(MissionCompletePanel, true);
  ShowTargetGroup(false);
  CalculatePoints();
  CountRatePrompt();
  // The level after the one won, however often it was won.
  PlayerPrefs::SetInt(keys::kDriftLevelNu, currentLevel + 1);
  RecordWin(true);
  IsAlreadyPaused = true;
  Time::SetTimeScale(0);
}

int GameManagerOpenWorld::DriftReward() const {
  // Levels 0 to 3 pay 1500, level 4 and later pay 2000.
  return currentLevel < 4 ? 1500 : 2000;
}

void GameManagerOpenWorld::CalculatePoints() {
  // A win pays its own reward; `points` only keeps the visit's tally.
  const int reward = DriftReward();
  points = SaturatingAdd(points, reward);
  const int total = AddCoins(reward);
  SetText(TotalPoints, "+" + std::to_string(reward) + " coins   total " + std::to_string(total));
}

void GameManagerOpenWorld::Next_For_DriftParking() {
  const int n = DriftLevelNu();
  // The win has already saved the next number. With 10 courses, winning level 9 saves 10, so the
  // series ends here: the player goes home and the scene reloads.
  if (n >= static_cast<int>(dataDriftScriptarray.size())) {
    Home_From_DriftingLevels();
    // Written after the trip home, because Home_From_DriftingLevels reads the saved number for its
    // event.
    PlayerPrefs::SetInt(keys::kDriftLevelNu, 0);
    Restart_ForMainLevel();
    return;
  }
  // Must run before the next launcher goes on, while currentLevel still names the course just
  // played.
  HideCurrentDriftLevel();
  ShowingDriftLevel();
  CustomAnalytics::eventMessage("Drifting" + std::to_string(n) + "_Next");
  FollowPlayerAgain();
  GameFinished = false;
  TotalDriftScore = 0;
  SetText(DriftScore_HolderText, "0");
  Show(rateUs, false);
  Show(MissionCompletePanel, false);
  // Comes after ShowingDriftLevel, which sets the dataDriftScript that gives the spawn point.
  settingCarPositonFor_DriftLevels();
}

void GameManagerOpenWorld::HideCurrentDriftLevel() {
  // The course just played, which a restart after a win may have kept behind the saved one.
  const int previous = currentLevel;
  if (engine::GameObject* launcher = At(DriftingLevels, previous)) launcher->SetActive(false);
  LevelDataDrift* level = At(dataDriftScriptarray, previous);
  if (level && level->driftinglevelsdata)
    if (engine::GameObject* course = At(level->driftinglevelsdata->DriftLevels, previous))
      course->SetActive(false);
}

void GameManagerOpenWorld::Restart_For_DriftLevels() {
  const int n = currentLevel;
  // After a result GameFinished is true, so only a restart in mid-run is reported.
  if (!GameFinished) CustomAnalytics::eventMessage("Drifting" + std::to_string(n) + "_restart");
  TotalDriftScore = 0;
  SetText(DriftScore_HolderText, "0");
  Show(MissionFailPanel, false);
  Show(MissionCompletePanel, false);
  Show(PausePanel, false);
  FollowPlayerAgain();
  Show(rateUs, false);
  GameFinished = false;
  settingCarPositonFor_DriftLevels();
}

void GameManagerOpenWorld::Home_From_DriftingLevels() {
  const int n = DriftLevelNu();
  Show(Stunts, true);
  engine::Engine::Current().Scenes().UnloadSceneAsync(LevelDataDrift::kCourseScene);
  Show(NOSButton, false);
  // Frozen for the jump to the spawn point; the Invoke at the end releases it half a second later.
  FreezePlayer(true);
  Show(PausePanel, false);
  Show(MissionCompletePanel, false);
  Show(MissionFailPanel, false);
  if (spawnPoint) PlacePlayer(spawnPoint.Get());
  FollowPlayerAgain();
  Show(rateUs, false);
  // The launcher of the course played (the saved number may already be the next one).
  if (engine::GameObject* launcher = At(DriftingLevels, currentLevel)) launcher->SetActive(false);
  LeaveChallenge();
  ApplyBehaviorPreset(kNormalPreset);
  Show(DriftData, false);
  CustomAnalytics::eventMessage("Open_World_Home_From_Drift_" + std::to_string(n) + "_Level");
  Time::SetTimeScale(1);
  TotalDriftScore = 0;
  SetText(DriftScore_HolderText, "0");
  GameFinished = false;
  Show(DriftStartPanel, false);
  // Back in free roaming, LevelfinishDrift ignores the finish and OnDriftCourse lets slides score
  // anywhere.
  ModeNu_To_Played = kFreeRoaming;
  ShowTargetGroup(false);
  Invoke("MakingKinematicFalse", 0.5f);
}

}  // namespace game
