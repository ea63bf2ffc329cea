// The race itself: start lights, timer, nitro, finish, failure and rewards.
#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/main_menu_manager.h"
#include "game/modes/derby_race/level_data_race_mode_script.h"
#include "game/modes/derby_race/player_race_script.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/shell/coins.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
constexpr float kLightsShowTime = 1.5f, kLampTime = 1, kGreenTime = 1, kSlideTime = 1.2f;
constexpr float kRedBelow = 14, kGreenAbove = 15;
constexpr float kCameraLerp = 3;
constexpr float kNitroCameraDistance = 11, kCameraDistance = 8.5f, kWideCarCameraDistance = 9.2f;
constexpr int kWideCar = 9;
constexpr float kNitroSpeedStep = 50, kNitroSpeedTop = 3000, kNitroSpeedFallback = 2400;
constexpr float kNitroTorque = 7000, kNormalSpeed = 220, kNormalTorque = 5000;
constexpr float kNitroButtonInput = 2.5f;
constexpr int kBlurMemory = memory::kFullDetailMB;
constexpr float kBlurStrength = 0.6f;
constexpr float kSlowMotion = 0.3f;
constexpr float kCongratulationAfter = 1, kLostAdvertAfter = 1, kLevelCompleteAfterFinish = 3;
constexpr float kExtraTimeRewardFlag = 1;

// With no current device there is no blur. UseNitro and UseNitroStop both ask this, so the
// strength is reset under the same condition that set it.
bool BlurAllowed() {
  const engine::Device* d = engine::Device::Current("RaceModeIGM");
  return d && d->SystemMemorySize() > kBlurMemory;
}

void Show(const engine::Ref<GameObject>& g, bool shown) {
  if (g) g->SetActive(shown);
}
}  // namespace

// Runs the start as one sequence: fly-over, camera change, three red lamps, green, release, panel
// away. With no advert in the way the lamps turn red 1.5, 2.5 and 3.5 seconds after the panel
// appears and the cars go at 4.5.
engine::Routine RaceModeIGM::StartLights() {
  // The intro's time runs only while the player can see it: nothing starts
  // under an advert or the loading cover, so the player sees the fly-over,
  // the lights and the field leaving.
  for (float left = kIntroTime; left > 0;) {
    co_await engine::NextFrame();
    if (!StartHeld()) left -= engine::Time::deltaTime();
  }
  Show(CameraObject, false);
  if (vehicleCamera) vehicleCamera->gameObject().SetActive(true);
  Show(LightsPanel, true);
  co_await engine::Wait(kLightsShowTime);
  // The loop indexes three lamps without checking the size, so Lights must hold at least three
  // entries; an empty entry is skipped but still takes its second.
  for (int lamp = 0; lamp < 3; ++lamp) {
    if (Lights[static_cast<size_t>(lamp)]) Lights[static_cast<size_t>(lamp)]->color = RedLight;
    co_await engine::Wait(kLampTime);
  }
  // An advert that opened during the count holds the green light.
  co_await engine::WaitUntil([this] { return !StartHeld(); });
  for (auto& lamp : Lights)
    if (lamp) lamp->color = GreenLight;
  ReleaseCars();
  ShowOptionalItems(true);
  // The mode is written only for the steering wheel; for the other schemes the settings stay as
  // they are.
  if (useSteeringWheel)
    vehicle::VehicleSettings::Current().mobileController =
        vehicle::MobileControlMode::SteeringWheel;
  co_await engine::Wait(kGreenTime);
  SlideDown = false;
  co_await engine::Wait(kSlideTime);
  Show(LightsPanel, false);
}

// released_ is what lets StepRaceClock count, so race time starts with the cars and not with the
// lights. A car lacking a body or a controller just skips that part.
void RaceModeIGM::ReleaseCars() {
  released_ = true;
  auto release = [](GameObject* car) {
    if (!car) return;
    if (auto* body = car->GetComponent<engine::Rigidbody>())
      body->SetConstraints(engine::RigidbodyConstraints::None);
    if (auto* controller = car->GetComponent<vehicle::CarController>())
      controller->canControl = true;
  };
  release(Player.Get());
  for (auto& car : AICar) release(car.Get());
}

void RaceModeIGM::ShowOptionalItems(bool shown) {
  for (auto& item : OptionalItems) Show(item, shown);
}

// The camera is detached with its world placement kept, then told to follow. Setting useTimer here
// is what lets StepTimer begin to count.
void RaceModeIGM::SkipBtn() {
  if (vehicleCamera) {
    vehicleCamera->transform().SetParent(nullptr, true);
    vehicleCamera->SetFollowing(true);
  }
  Show(SkipButton, false);
  ShowOptionalItems(true);
  useTimer = true;
}

void RaceModeIGM::StepTimer(float dt) {
  if (!useTimer || GameFinished) return;
  timer -= dt;
  // The cast drops the fraction: a timer of 75.4 gives 75, so 1 minute and 15 seconds, shown as
  // 01:15. A last step to -0.01 still gives 0 and shows 00:00.
  const int whole = static_cast<int>(timer);
  minutes = whole / 60;
  seconds = whole % 60;
  if (TimeShow) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    TimeShow->SetText(text);
  }
  // Checked after the text is written, so the display reaches 00:00 before the panel opens.
  if (timer <= 0) {
    TimeOver();
    return;
  }
  if (!TimeShow) return;
  // The two flags keep the colour from being set again each frame. At 14.9 the whole seconds are
  // 14 and the text turns red; at 15.2 it turns green, as when time has been added; at exactly 15
  // it keeps its colour.
  if (minutes == 0 && seconds <= kRedBelow && !timeShowRed_) {
    TimeShow->color = engine::Color{1, 0, 0, 1};
    timeShowRed_ = true;
    timeShowGreen_ = false;
  } else if (timer > kGreenAbove && !timeShowGreen_) {
    TimeShow->color = engine::Color{0, 1, 0, 1};
    timeShowGreen_ = true;
    timeShowRed_ = false;
  }
}

// Clearing useTimer makes StepTimer return at once from now on, so this runs once per countdown.
// The kinematic body no longer answers to forces, which holds the car where it is.
void RaceModeIGM::TimeOver() {
  Show(timeFinishedPanel, true);
  useTimer = false;
  ShowOptionalItems(false);
  if (Player)
    if (auto* body = Player->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  CustomAnalytics::eventMessage(Event("_time"));
}

// Eases the camera towards a goal distance that nitro overrides for every car. A step covers 3 *
// dt of the way: at dt 0.02 that is 6%, so 8.5 moves to 8.65 on the way to 11. The cap at 1 makes
// a very long frame land on the goal instead of beyond it.
void RaceModeIGM::StepCameraAndNitro(float dt) {
  if (!vehicleCamera) return;
  vehicle::CarController* car = Player ? Player->GetComponent<vehicle::CarController>() : nullptr;
  float goal = PlayerPrefs::GetInt(keys::kSelectedVehicle) == kWideCar ? kWideCarCameraDistance
                                                                       : kCameraDistance;
  if (useNitro) {
    goal = kNitroCameraDistance;
    // From 220 the limit climbs by 50 a call to 3020; that is above 3000, so the next call drops
    // it to 2400, and from there it swings between 2400 and 3050 until UseNitroStop.
    if (car)
      car->maxspeed =
          car->maxspeed <= kNitroSpeedTop ? car->maxspeed + kNitroSpeedStep : kNitroSpeedFallback;
  }
  vehicleCamera->distance =
      engine::Lerp(vehicleCamera->distance, goal, std::min(1.0f, kCameraLerp * dt));
}

// Sets the one-time effects; the rising speed limit and the wider camera come from
// StepCameraAndNitro for as long as useNitro stays true.
void RaceModeIGM::UseNitro() {
  if (BlurAllowed() && blurradial) blurradial->radialBlurStrength = kBlurStrength;
  useNitro = true;
  if (mobilebuttons) mobilebuttons->nitro.SetValue(kNitroButtonInput);
  auto* car = Player ? Player->GetComponent<vehicle::CarController>() : nullptr;
  if (car) car->maxEngineTorque = kNitroTorque;
  if (auto* p = Player ? Player->GetComponent<PlayerRaceScript>() : nullptr; p && p->NOS)
    p->NOS->SetActive(true);
}

// The speed limit and torque go to fixed values, not to those the car had before nitro, so a
// change to the normal tuning must be made in these constants too.
void RaceModeIGM::UseNitroStop() {
  useNitro = false;
  if (BlurAllowed() && blurradial) blurradial->radialBlurStrength = 0;
  if (mobilebuttons) mobilebuttons->nitro.SetValue(0);
  auto* car = Player ? Player->GetComponent<vehicle::CarController>() : nullptr;
  if (car) {
    car->maxspeed = kNormalSpeed;
    car->maxEngineTorque = kNormalTorque;
  }
  if (auto* p = Player ? Player->GetComponent<PlayerRaceScript>() : nullptr; p && p->NOS)
    p->NOS->SetActive(false);
}

void RaceModeIGM::ResetCar() {
  if (GameFinished || !Player) return;
  PauseController::ResetCar([this] {
    if (auto* p = Player->GetComponent<PlayerRaceScript>()) p->Respawn();
  });
}

// Every car that crosses loses control and has its time noted; only type 0 goes on to decide the
// race. The time is noted before ShowResults, which reads it back for the table.
void RaceModeIGM::CheckPosition(int PositionNo, int type, GameObject* car) {
  if (car)
    if (auto* controller = car->GetComponent<vehicle::CarController>())
      controller->canControl = false;
  NoteFinish(car);
  if (type != 0) return;
  // The first crossing decides; the line may be crossed again after it.
  if (finishSeen_ || GameFinished) return;
  // Also stops StepRaceClock, so the time ShowResults hands to the record is final.
  finishSeen_ = true;
  ShowResults();
  ShowOptionalItems(false);
  Show(controlButtons, false);
  // Position 0 is the win, and any other value is a loss.
  if (PositionNo == 0)
    LevelComplete();
  else
    LevelFail_Race();
}

// Reached at once from CheckPosition, or by a delayed call from LevelFinished. It tests
// levelCompleted_ and not GameFinished, because LevelFinished has already set GameFinished by
// then; the flag also keeps the award from being paid twice.
void RaceModeIGM::LevelComplete() {
  if (levelCompleted_) return;
  levelCompleted_ = true;
  useTimer = false;
  GameFinished = true;
  CustomAnalytics::eventMessage(Event("_clear_overall"));
  // The saved 0 is tested first, so the dialogue appears only on the win that opens the mode.
  if (currentLevel >= kBikeUnlockLevel && PlayerPrefs::GetInt(keys::kModeLockBike) == 0) {
    PlayerPrefs::SetInt(keys::kModeLockBike, 1);
    Show(modeDialogue, true);
  }
  if (currentLevel >= kRaceLocksLevel && PlayerPrefs::GetInt(keys::kNightRaceLock) == 0) {
    PlayerPrefs::SetInt(keys::kNightRaceLock, 1);
    PlayerPrefs::SetInt(keys::kDayRaceLock, 1);
  }
  // The award is added to whatever points already holds, and that whole sum is paid out, so the
  // two texts show the new balance and this race's sum.
  points += currentLevel >= kHighAwardLevel ? kHighAward : kLowAward;
  const int balance = AddCoins(points);
  if (TotalPoints) TotalPoints->SetText(std::to_string(balance));
  if (currentPoints) currentPoints->SetText(std::to_string(points));
  const int last = static_cast<int>(LevlesScript.size()) - 1;
  // The saved level only ever goes up. With 10 levels, winning level 3 with 2 saved stores 4; with
  // 6 saved nothing changes; winning level 9, the last, opens nothing.
  if (currentLevel < last && PlayerPrefs::GetInt(keys::kUnlockedRaceLevels) < currentLevel + 1)
    PlayerPrefs::SetInt(keys::kUnlockedRaceLevels, currentLevel + 1);
  Show(finishCam_, true);
  if (vehicleCamera) vehicleCamera->gameObject().SetActive(false);
  if (backCam_ && backCam_->activeSelf()) backCam_->SetActive(false);
  // Slow motion lasts until ShowCongratulation sets the scale to 0.
  engine::Time::SetTimeScale(kSlowMotion);
  Invoke("ShowCongratulation", kCongratulationAfter);
}

// IsAlreadyPaused is set by hand because this stop does not go through PauseController, which
// shares that flag.
void RaceModeIGM::ShowCongratulation() {
  Show(CongratulationPanel, true);
  ShowInterstitial();
  IsAlreadyPaused = true;
  engine::Time::SetTimeScale(0);
}

// The advert is a separate delayed call, so the panel with its text is up first; time is stopped
// there, not here.
void RaceModeIGM::LevelFail_Race() {
  Show(YouFailPanel, true);
  if (LevelFailInfo) LevelFailInfo->SetText("Opponent Wins...");
  CustomAnalytics::eventMessage(Event("_fail_overall"));
  Invoke("RaceLostAdvert", kLostAdvertAfter);
}

void RaceModeIGM::RaceLostAdvert() {
  ShowInterstitial();
  engine::Time::SetTimeScale(0);
}

void RaceModeIGM::LevelFail() {
  ShowInterstitial();
}

// Setting GameFinished stops the timer and the race clock and makes CheckPosition ignore later
// crossings, so the delayed LevelComplete is the only outcome left.
void RaceModeIGM::LevelFinished() {
  if (GameFinished) return;
  const std::string first = keys::RaceFirstAttempt(currentLevel);
  // The flag is saved per level, so the first-attempt event goes out once for each level and not
  // on later clears.
  if (PlayerPrefs::GetInt(first) == 0) {
    CustomAnalytics::eventMessage(Event("_clear_1stattempt"));
    PlayerPrefs::SetInt(first, 1);
  }
  CustomAnalytics::eventMessage(Event("_clear_overall"));
  const LevelDataRaceModeScript* level = CurrentLevelData();
  if (vehicleCamera) {
    // Following goes off before the camera is placed, since a camera still following the car would
    // not stay at the finish spot.
    vehicleCamera->SetFollowing(false);
    if (level && level->finishCameraTargetPosition) {
      vehicleCamera->transform().SetPosition(
          level->finishCameraTargetPosition->transform.Position());
      vehicleCamera->transform().SetRotation(
          level->finishCameraTargetPosition->transform.Rotation());
    }
  }
  GameFinished = true;
  if (MissionFailPanel && MissionFailPanel->activeSelf()) MissionFailPanel->SetActive(false);
  ShowOptionalItems(false);
  Invoke("LevelComplete", kLevelCompleteAfterFinish);
}

// Only records which reward is wanted; no time is added here.
void RaceModeIGM::ExtraTimeBTN() {
  MainMenuManager::CarBuyRewardAd = false;
  PlayerPrefs::SetInt(keys::kRewardAdCallDB, static_cast<int>(kExtraTimeRewardFlag));
}

void RaceModeIGM::DoubleReward_Button() {
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(5);
}

// LevelComplete adds the award to points, so a call before it would pass on a sum without the
// award.
void RaceModeIGM::Doubling_Coinsafter_Reward() {
  GrantDoubledReward(points, TotalPoints.Get(), currentPoints.Get());
}

}  // namespace game
