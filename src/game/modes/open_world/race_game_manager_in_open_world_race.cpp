/*
 * Runs the race frame by frame: the nitro gauge and its boost, the race clock, and the catch-up
 * rule that speeds up or slows down the opponents. Pressing the nitro button swaps in boost values
 * and hides the button; the gauge then drains until ApplyCarValues restores the normal values and
 * shows it again. The catch-up rule compares checkpoint progress and writes target speeds to the
 * opponents' routes, not to their cars. Change_Speed_of_AI_Bool limits it to one evaluation per
 * interval, and a boost opens it early.
 */
#include <glm/geometric.hpp>

#include "engine/device/system_info.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "game/modes/open_world/ai_car_controller_for_open_world.h"
#include "game/modes/open_world/player_script_for_open_world.h"
#include "game/modes/open_world/race_game_manager_in_open_world.h"
#include "game/shell/memory_tiers.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"
#include "kits/vehicle/waypoints_container.h"

namespace game {

namespace {

using engine::Time;

constexpr int kBlurMemory = memory::kFullDetailMB;  // the day boost blurs the view above
constexpr float kBlurStrength = 0.6f;

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

using CarValues = RaceGameManager_In_OpenWorld::CarValues;
// The numbers follow the field order of CarValues, so reordering that struct changes their
// meaning. Here the steering is reduced from 100, the top speed is 350 and the torque 8000.
constexpr CarValues kNightValues{100, 5, 350, 8000, 6000, 9000, 1000, vehicle::DriveType::RWD, 55};
constexpr CarValues kDayValues{150, 6, 600, 9000, 6000, 12000, 1000, vehicle::DriveType::RWD, 55};
constexpr float kBoostTorque = 10000, kBoostBrake = 3000, kBoostMaxRpm = 15000, kBoostMinRpm = 3000,
                kBoostFieldOfView = 75;
constexpr float kNightBoostSpeed = 600, kDayBoostSpeed = 700;
constexpr int kRaceGears = 6;

// Target speeds of the catch-up rule, km/h. A missing entry leaves a route
// as it is.
struct SeveralRule {
  std::vector<float> slower;  // by opponent, first created first
  float faster;
};
// The slower speeds are matched to routes by index. At night on level 4 the first two routes get
// 270 and 250 and a third keeps its speed; above level 4 at night no route is slowed.
SeveralRule SeveralRuleFor(bool night, int level) {
  if (night) {
    if (level <= 3) return {{220, 230, 235}, 300};
    if (level == 4) return {{270, 250}, 300};
    return {{}, 300};
  }
  if (level <= 3) return {{510, 520, 530}, 540};
  if (level == 4) return {{530, 535}, 570};
  return {{520, 530}, 570};
}
// The single opponent's slower speed, or 0 to leave it.
float SingleSlowerFor(bool night, int level) {
  if (level == 0) return night ? 120.0f : 400.0f;
  if (level == 1) return night ? 170.0f : 520.0f;
  return 0;
}
float SingleFasterFor(bool night) {
  return night ? 330.0f : 500.0f;
}

}  // namespace

void RaceGameManager_In_OpenWorld::ApplyCarValues() {
  if (IsNight())
    Car_values_For_Race();
  else
    Car_values_For_DayTime_Race();
}

void RaceGameManager_In_OpenWorld::Car_values_For_Race() {
  ApplyRaceValues(kNightValues);
}

void RaceGameManager_In_OpenWorld::Car_values_For_DayTime_Race() {
  ApplyRaceValues(kDayValues);
}

// Used both at set-up and to end a boost. It therefore has to write back the values
// NosButton_Pressed changes, and its last call brings the nitro button back.
void RaceGameManager_In_OpenWorld::ApplyRaceValues(const CarValues& v) {
  // The preset is only selected: the car keeps the behaviour it has.
  vehicle::VehicleSettings::Current().SetBehavior(kRacePreset);
  if (vehicle::CarController* car = PlayerCar()) {
    car->highspeedsteerAngleAtspeed = v.steerReducedFrom;
    car->highspeedsteerAngle = v.highSpeedSteer;
    car->maxspeed = v.maxSpeed;
    car->maxEngineTorque = v.torque;
    car->brakeTorque = v.brake;
    car->maxEngineRPM = v.maxRpm;
    car->minEngineRPM = v.minRpm;
    car->totalGears = kRaceGears;
    car->driveType = v.drive;
  }
  if (vehicleCamera) vehicleCamera->maxFieldOfView = v.fieldOfView;
  ShowBoostLooks(false);
}

// Steering and gear count are not touched, so they stay as ApplyRaceValues set them. The gauge is
// not checked here: a press with an almost empty gauge boosts only until the next gauge update.
void RaceGameManager_In_OpenWorld::NosButton_Pressed() {
  if (vehicle::CarController* car = PlayerCar()) {
    car->maxspeed = IsNight() ? kNightBoostSpeed : kDayBoostSpeed;
    car->maxEngineTorque = kBoostTorque;
    car->brakeTorque = kBoostBrake;
    car->maxEngineRPM = kBoostMaxRpm;
    car->minEngineRPM = kBoostMinRpm;
    car->driveType = vehicle::DriveType::AWD;
  }
  if (vehicleCamera) vehicleCamera->maxFieldOfView = kBoostFieldOfView;
  ShowBoostLooks(true);
  // Lets the catch-up rule react to the boost at once. The pending timer is cancelled because the
  // next evaluation starts its own, and the old one would otherwise cut that interval short.
  Change_Speed_of_AI_Bool = true;
  CancelInvoke("Changingbool_Value");
}

void RaceGameManager_In_OpenWorld::ShowBoostLooks(bool boosting) {
  if (Player)
    if (auto* script = Player->GetComponent<PlayerScriptForOpenWorld>()) {
      Show(script->NosParticles, boosting);
      Show(script->LightTrails, boosting);
    }
  // This line is what starts and ends the boost state, since PlayerBoosting and the gauge read the
  // button's visibility.
  Show(Nosbtn, !boosting);
  if (blurradial && engine::SystemInfo::systemMemorySize() > kBlurMemory)
    blurradial->radialBlurStrength = boosting && !IsNight() ? kBlurStrength : 0.0f;
}

float RaceGameManager_In_OpenWorld::GaugeFill() const {
  return NosImage ? NosImage->fillAmount : 0.0f;
}

// A full gauge drains at 0.2 a second and reaches the 0.01 limit after about 5 seconds; refilling
// at 0.05 a second takes about 20. The gauge does not wait for RaceStart_Bool.
void RaceGameManager_In_OpenWorld::UpdateNosGauge() {
  if (!NosImage || !Nosbtn) return;
  const float dt = Time::deltaTime();
  if (Nosbtn->activeSelf()) {
    NosImage->SetFillAmount(std::min(1.0f, NosImage->fillAmount + kGaugeRefill * dt));
  } else if (NosImage->fillAmount > kGaugeEmpty) {
    NosImage->SetFillAmount(NosImage->fillAmount - kGaugeDrain * dt);
  } else {
    // Restoring the values also shows the button, so the next frame takes the refill branch and
    // this runs once per boost.
    ApplyCarValues();
  }
}

void RaceGameManager_In_OpenWorld::Update() {
  UpdateNosGauge();
  if (RaceStart_Bool && !playerFinished_) raceTime_ += Time::deltaTime();
  WatchDirection(Time::deltaTime());
  if (!multiple_Car_Race_Bool) CatchUpSingle();
}

void RaceGameManager_In_OpenWorld::LateUpdate() {
  if (multiple_Car_Race_Bool) CatchUpSeveral();
  // Repeated every frame while paused, so a time scale set elsewhere during the pause does not
  // last.
  if (IsAlreadyPaused) Time::SetTimeScale(0);
}

// Coming back to the app must not end a pause the player had already made, so time resumes only
// when IsAlreadyPaused is false.
void RaceGameManager_In_OpenWorld::OnApplicationPause(bool paused) {
  Time::SetTimeScale(paused || IsAlreadyPaused ? 0.0f : 1.0f);
}

void RaceGameManager_In_OpenWorld::Changingbool_Value() {
  Change_Speed_of_AI_Bool = true;
}

void RaceGameManager_In_OpenWorld::Checking_CheckPoint_For_Player(const std::string& zoneName) {
  AdvanceRaceCheckpoint(checkpoint_Counter_For_player, zoneName, kLastPlayerCheckpoint);
}

// Straight-line distance to the checkpoint at that index. With no car or no such checkpoint, as
// after the last one, it returns the caller's previous value.
float RaceGameManager_In_OpenWorld::DistanceToCheckpoint(const engine::GameObject* car, int counter,
                                                         float last) const {
  if (!car || counter < 0 || counter >= static_cast<int>(checkpoints.size())) return last;
  const engine::GameObject* next = checkpoints[static_cast<size_t>(counter)].Get();
  if (!next) return last;
  return glm::length(next->transform.Position() - car->transform.Position());
}

// The checkpoint count decides first: player 5 against opponent 6 means the opponent leads,
// however near the player is. Only equal counts compare distances to the next checkpoint, and an
// exact tie counts as not ahead.
bool RaceGameManager_In_OpenWorld::OpponentAhead(const AiCarController_For_OpenWorld& opponent) {
  const int a = opponent.Checkpoint_Counter_For_Ai;
  const int p = checkpoint_Counter_For_player;
  if (p < a) return true;
  if (a < p) return false;
  distance_btwnCheck_For_Player =
      DistanceToCheckpoint(Player.Get(), p, distance_btwnCheck_For_Player);
  distance_btwnCheck_For_AI =
      DistanceToCheckpoint(&opponent.gameObject(), a, distance_btwnCheck_For_AI);
  return distance_btwnCheck_For_AI < distance_btwnCheck_For_Player;
}

// Closes the gate for 5 seconds; Changingbool_Value opens it again.
void RaceGameManager_In_OpenWorld::EndCatchUpEvaluation() {
  Change_Speed_of_AI_Bool = false;
  Invoke("Changingbool_Value", kCatchUpInterval);
}

// A leading opponent is slowed, unless the player is boosting, in which case it is sped up; an
// opponent that is behind is sped up too. With the controls hidden and no boost the speeds stay,
// yet the interval is still used up.
void RaceGameManager_In_OpenWorld::CatchUpSingle() {
  if (!RaceStart_Bool || !Change_Speed_of_AI_Bool || !aiCarController_For_OpenWorld) return;
  if (OpponentAhead(*aiCarController_For_OpenWorld)) {
    if (PlayerBoosting())
      Making_EnemySpeed_More_than_player();
    else if (ControlsShowing())
      Making_EnemySpeed_less_than_player();
  } else if (ControlsShowing()) {
    Making_EnemySpeed_More_than_player();
  }
  EndCatchUpEvaluation();
}

// The speed methods act on the routes as a group, not on the opponent being looked at, so a later
// opponent in the list can overwrite what an earlier one caused.
void RaceGameManager_In_OpenWorld::CatchUpSeveral() {
  if (!RaceStart_Bool || !Change_Speed_of_AI_Bool) return;
  for (const auto& opponent : aiCarController_For_OpenWorld_List) {
    if (!opponent) continue;
    if (OpponentAhead(*opponent)) {
      if (PlayerBoosting())
        Making_AICARs_Speed_More_than_player();
      else if (ControlsShowing())
        Making_AICARs_Speed_less_than_player();
    } else if (ControlsShowing()) {
      Making_AICARs_Speed_More_than_player();
    }
  }
  EndCatchUpEvaluation();
}

void RaceGameManager_In_OpenWorld::Making_EnemySpeed_less_than_player() {
  const float kmh = SingleSlowerFor(IsNight(), LevelNu());
  // A speed of 0 means no change, which is the case from level 2 up.
  if (kmh > 0 && waypointsContainer) waypointsContainer->SetAllTargetSpeeds(kmh);
}

void RaceGameManager_In_OpenWorld::Making_EnemySpeed_More_than_player() {
  if (waypointsContainer) waypointsContainer->SetAllTargetSpeeds(SingleFasterFor(IsNight()));
}

// The bounds check matters because a rule may list more speeds than there are opponents, such as
// three speeds for two routes.
void RaceGameManager_In_OpenWorld::SetRouteSpeed(size_t route, float kmh) {
  if (route < waypointsContainer_List.size() && waypointsContainer_List[route])
    waypointsContainer_List[route]->SetAllTargetSpeeds(kmh);
}

void RaceGameManager_In_OpenWorld::Making_AICARs_Speed_less_than_player() {
  const SeveralRule rule = SeveralRuleFor(IsNight(), LevelNu());
  for (size_t i = 0; i < rule.slower.size(); ++i) SetRouteSpeed(i, rule.slower[i]);
}

void RaceGameManager_In_OpenWorld::Making_AICARs_Speed_More_than_player() {
  const SeveralRule rule = SeveralRuleFor(IsNight(), LevelNu());
  for (size_t i = 0; i < waypointsContainer_List.size(); ++i) SetRouteSpeed(i, rule.faster);
}

}  // namespace game
