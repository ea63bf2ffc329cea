/*
 * Runs a level's life cycle and per-frame work. Awake publishes the instance, settles the level
 * number and starts loading; Start then resets time, pause, panels and sliders and chooses the
 * walking character. Update advances the clock, fuel, camera distance, car extras, gun and reward
 * flags, each step testing shared flags such as playerEnterbool, SkipButtonPressed and
 * GameFinished to see whether it applies. LateUpdate holds the pause and aims the camera at the
 * finished car. The small helpers at the end build event names and look up the car for the rest of
 * the class.
 */
#include "game/modes/stunt/ingame_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/handheld.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/main_menu_manager.h"
#include "game/modes/stunt/ingame_manager_parts.h"
#include "game/modes/stunt/moving_helicopters.h"
#include "game/modes/stunt/player_script.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/level_data_script.h"
#include "game/shell/saved_keys.h"
#include "game/shell/volume_settings.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

using engine::PlayerPrefs;
using stunt_detail::Show;

engine::Ref<IngameManager> IngameManager::gm;
// An alias for the launch flag, not a copy: a write through either name changes both, and the
// value outlives this component.
bool& IngameManager::StuntMode_New_Bool = ModeLaunchFlags::StuntMode_New_Bool;
bool IngameManager::rewardAdShown = false;
namespace {
// The static would otherwise carry its reference over from one engine to the next.
const engine::ResetWithEachEngine kResetInstance([] { IngameManager::gm.Reset(); });
}  // namespace

// Invoke and CancelInvoke name their targets by these strings, as with ShowNitroButton in Start,
// so a string changed here must change at its callers too.
TR_DEFINE_COMPONENT(IngameManager) {
  ops.SetSingleInstance([] { return IngameManager::gm.Get(); });
  // Called by other components and scheduled by name.
  ops.Add("LevelFinished", &IngameManager::LevelFinished);
  ops.Add("UseNitro", &IngameManager::UseNitro);
  ops.Add("UseSupperNitro", &IngameManager::UseSupperNitro);
  ops.Add("UseNitroStop", &IngameManager::UseNitroStop);
  ops.Add("NitroButton", &IngameManager::NitroButton);
  ops.Add("IncreasingFuelOfCar", &IngameManager::IncreasingFuelOfCar);
  ops.Add("ShowConfettiCoins", &IngameManager::ShowConfettiCoins);
  ops.Add("HideConfettiCoins", &IngameManager::HideConfettiCoins);
  ops.Add("HideFuelFull", &IngameManager::HideFuelFull);
  ops.Add("showleftRightButtons", &IngameManager::showleftRightButtons);
  ops.Add("HideNotice", &IngameManager::HideNotice);
  ops.Add("HideLeftRightButtons", &IngameManager::HideLeftRightButtons);
  ops.Add("Activating_Hiding_MoveUPwards_GameObjects",
          &IngameManager::Activating_Hiding_MoveUPwards_GameObjects);
  ops.Add("HideObjects", &IngameManager::HideObjects);
  ops.Add("ShowObjects", &IngameManager::ShowObjects);
  ops.Add("SkipBtn", &IngameManager::SkipBtn);
  ops.Add("Hide_StartingAnim_Of_Lvls", &IngameManager::Hide_StartingAnim_Of_Lvls);
  ops.Add("Doubling_Coinsafter_Reward", &IngameManager::Doubling_Coinsafter_Reward);
  ops.Add("setEnviornment", &IngameManager::setEnviornment);
  ops.Add("LoadingFalse", &IngameManager::LoadingFalse);
  ops.Add("ShowNitroButton", &IngameManager::ShowNitroButton);
  ops.Add("ShowNitroButtonAgain", &IngameManager::ShowNitroButtonAgain);
  ops.Add("MakebuttonInteractable", &IngameManager::MakebuttonInteractable);
  ops.Add("EndCameraAnimation123", &IngameManager::EndCameraAnimation123);
  ops.Add("LoadFinishAnimation", &IngameManager::LoadFinishAnimation);
  ops.Add("ShowLevelComplete", &IngameManager::ShowLevelComplete);
  // Bound to the scene's buttons and sliders.
  ops.Add("PauseButton", &IngameManager::PauseButton);
  ops.Add("ResumeButton", &IngameManager::ResumeButton);
  ops.Add("RestartLevel", &IngameManager::RestartLevel);
  ops.Add("NextLevel", &IngameManager::NextLevel);
  ops.Add("LoadScene", &IngameManager::LoadScene);
  ops.Add("modeSelectionClick", &IngameManager::modeSelectionClick);
  ops.Add("DoubleReward_Button", &IngameManager::DoubleReward_Button);
  ops.Add("PlayerEnter_in_Car", &IngameManager::PlayerEnter_in_Car);
  ops.Add("Skip_VeryBeginningAnimation", &IngameManager::Skip_VeryBeginningAnimation);
  ops.Add("Skip_StartingAnim_Of_Lvls", &IngameManager::Skip_StartingAnim_Of_Lvls);
  ops.Add("Skip_ForCameraAnimation123", &IngameManager::Skip_ForCameraAnimation123);
  ops.Add("SetButtonControls", &IngameManager::SetButtonControls);
  ops.Add("SetSteeringControls", &IngameManager::SetSteeringControls);
  ops.Add("SettiltControls", &IngameManager::SettiltControls);
  ops.Add("SetControls", &IngameManager::SetControls);
  ops.Add("Musicvalue", &IngameManager::Musicvalue);
  ops.Add("SoundValue", &IngameManager::SoundValue);
  ops.Add("camAngleChange", &IngameManager::camAngleChange);
  ops.Add("ResetCar", &IngameManager::ResetCar);
  ops.Add("rateUS", &IngameManager::rateUS);
  ops.Add("ownadClick", &IngameManager::ownadClick);
  ops.Add("ownadCloseClick", &IngameManager::ownadCloseClick);
  ops.Add("ShowInter", &IngameManager::ShowInter);
  ops.Add("ShowInterAD", &IngameManager::ShowInterAD);
  ops.Add("ActivatePanel", &IngameManager::ActivatePanel);
  ops.Add("DeactivatePanel", &IngameManager::DeactivatePanel);
  ops.Add("oldcarpanel_hide", &IngameManager::oldcarpanel_hide);
  ops.Add("LoadSceneOldcar", &IngameManager::LoadSceneOldcar);
  ops.Add("spawnBullets", &IngameManager::spawnBullets);
  ops.Add("ShowHideCarEnter_btn", &IngameManager::ShowHideCarEnter_btn);
  ops.Add("TimeFinished", &IngameManager::TimeFinished);
  ops.Add("FuelFinished", &IngameManager::FuelFinished);
  ops.Add("GettingExtra_Time_After_PayingMoney",
          &IngameManager::GettingExtra_Time_After_PayingMoney);
  ops.Add("GettingExtra_Fuel_ForCarByMoney", &IngameManager::GettingExtra_Fuel_ForCarByMoney);
  ops.Add("GettingExtra_Fuel_By_RewardAd", &IngameManager::GettingExtra_Fuel_By_RewardAd);
  ops.Add("ExtraTimeBTN", &IngameManager::ExtraTimeBTN);
  ops.Add("Extra_FuelBtn", &IngameManager::Extra_FuelBtn);
  ops.Add("LevelFail", &IngameManager::LevelFail);
  ops.Add("ShowRewardAd", &IngameManager::ShowRewardAd);
  ops.Add("ShowNoRewardAd", &IngameManager::ShowNoRewardAd);
}

void IngameManager::Awake() {
  gm = engine::Ref<IngameManager>(*this);
  // The level opens on foot; getting into the car switches this camera on later.
  if (vehicleCamera) vehicleCamera->gameObject().SetActive(false);
  currentLevel = FirstPlayableLevel(PlayerPrefs::GetInt(keys::kCurrentLevel));
  // A helicopter set off on the last level must not charge on this one.
  MovingHelicopters::Moveheli = false;
  // The very first level start cannot be skipped.
  if (PlayerPrefs::GetInt(keys::kFirstTimeGamePlay) == 0) {
    for (const auto& b : HulkSkipButton) Show(b, false);
    PlayerPrefs::SetInt(keys::kFirstTimeGamePlay, 1);
  }
  // Comes after the level number is settled, because the content to load depends on it.
  StartRoutine(LoadContent());
}

// A fresh store holds level 0; it plays, and is counted as, the first track,
// so the next button goes on to the second one instead of replaying it.
int IngameManager::FirstPlayableLevel(int saved) {
  // A saved 4 comes back as 4 with no write. A 0 or a negative number is stored as 1 as well as
  // returned, so the store and currentLevel agree.
  if (saved >= 1) return saved;
  PlayerPrefs::SetInt(keys::kCurrentLevel, 1);
  return 1;
}

void IngameManager::Start() {
  PlayerPrefs::SetInt(keys::kFirstTime, 2);
  engine::Time::SetTimeScale(1);
  indexP = PlayerPrefs::GetInt(keys::kSelectedCharacter);
  // The character lists may differ in length, so an index past the end of one gives an empty
  // reference instead of reading outside it.
  const auto pick = [this](const std::vector<engine::Ref<engine::GameObject>>& list) {
    if (indexP >= 0 && indexP < static_cast<int>(list.size())) return list[indexP];
    return engine::Ref<engine::GameObject>();
  };
  // Only players decides whether the index is valid. With four players a saved 6 is logged and
  // becomes 0, and every list is then read at 0. The corrected indexP also chooses the figures
  // shown at the car's door and in its seat.
  if (indexP < 0 || indexP >= static_cast<int>(players.size())) {
    engine::Log::Error("IngameManager: character " + std::to_string(indexP) +
                       " is not in the list; character 0 walks");
    indexP = 0;
  }
  // Slot 0 has to be the walking character: getting out of the car moves that slot to the car's
  // spawn point.
  PlayerCharacterObjects = {pick(players), pick(cameraFollows), pick(cameraFollows),
                            pick(uiCanvases)};
  IsAlreadyPaused = false;
  engine::Screen::SetSleepTimeout(engine::Device::kNeverSleep);
  Show(LoadingScreenLvl, false);
  if (engine::Camera* cam = engine::Camera::main()) cam->farClipPlane = 500;
  PlayerPrefs::SetInt(keys::kRewardWacthed, 0);
  engine::AudioListener::SetVolume(1);
  Show(MissionFailPanel, false);
  StopActivity();
  CustomAnalytics::eventMessage((StuntMode_New_Bool ? "Stunt" : "MegaRamp") +
                                std::to_string(currentLevel) + "_start");
  // On mega-ramp levels the nitro button starts hidden. Level 6 and above get it after five
  // seconds, while level 5 and below get no call from here. Hurdle levels and other scenes leave
  // the button as it was.
  if (IsGameScene() && !StuntMode_New_Bool) {
    Show(NOS, false);
    if (currentLevel > 5) Invoke("ShowNitroButton", 5);
  }
  const float volume = PlayerPrefs::GetFloat(keys::kSoundValue);
  // Set without notifying, so that placing the handles does not run the sliders' change handlers
  // as if the player had moved them.
  if (sound) sound->SetValueWithoutNotify(volume);
  if (music) music->SetValueWithoutNotify(SavedMusicVolume());
  if (admanager::Instance) {
    admanager::Instance->hideBoxBanner();
    admanager::Instance->Invoke("hideBoxBanner", 2);
    admanager::Instance->showBannerTop();
  }
}

// The loading sequence's spinner ends here; the line is logged when there
// was one to stop, so level after level does not fill the log.
void IngameManager::StopActivity() {
  engine::Device* device = engine::Device::Current("IngameManager");
  // Read before the stop call, which would clear the very state being asked about.
  const bool running = device && device->ActivityIndicatorRunning();
  engine::Handheld::StopActivityIndicator();
  if (running) engine::Log::Info("Stop activity");
}

// Both are needed: with the pause flag still set, LateUpdate would put the time scale back to 0 in
// the same frame.
void IngameManager::OnEnable() {
  engine::Time::SetTimeScale(1);
  IsAlreadyPaused = false;
}

// Drops whatever is still pending, such as an entry sequence, a countdown or a timed hide, so none
// of it acts on a disabled level. OnEnable does not start them again.
void IngameManager::OnDisable() {
  CancelInvoke();
  StopAllRoutines();
}

void IngameManager::Update() {
  UpdateClock();
  UpdateFuel();
  UpdateCameraDistance();
  UpdateCarExtras();
  UpdateGun();
  PollRewardFlags();
}

// F fires as the gun's button does, while driving a level that has bullets.
void IngameManager::UpdateGun() {
  // Set every frame, so the button follows the bullet prefab even when that is filled in after the
  // level has started.
  Show(fireButton, HasBullets());
  // Sitting in the car is not enough: SkipButtonPressed turns true only when the preview hands
  // over, so the key does nothing during the entry shots.
  if (HasBullets() && playerEnterbool && SkipButtonPressed && !GameFinished &&
      engine::Input::GetKeyDown(engine::KeyCode::F))
    spawnBullets();
}

// The running total is left alone and only the start mark is subtracted: a timer of 95 with a
// clockStart_ of 60 gives 35 seconds.
float IngameManager::LevelTime() const {
  return timer - clockStart_;
}

void IngameManager::UpdateClock() {
  if (!useTimer || GameFinished) return;
  // This is scaled time, so the clock stands still while a pause holds the time scale at 0.
  timer += engine::Time::deltaTime();
  // The fraction is cut off, not rounded: 125.9 becomes 125, shown as 02:05. Minutes do not roll
  // over into hours, so 3725 seconds show as 62:05.
  const int s = static_cast<int>(timer);
  minutes = s / 60;
  seconds = s % 60;
  const std::string shown = fmt::format("{:02}:{:02}", minutes, seconds);
  if (TimeShow) TimeShow->SetText(shown);
  if (TimeShow_Menu) TimeShow_Menu->SetText(shown);
}

void IngameManager::UpdateFuel() {
  if (!useFuel || GameFinished || !levelscript || !levelscript->FuelImg) return;
  // Fuel is the share of the gauge burnt per second, not an amount left: at 0.02 a full gauge
  // lasts about 50 seconds. Driving counts as out of fuel at 0.01, a little before the gauge is
  // empty.
  engine::Image& gauge = *levelscript->FuelImg;
  // Every start of driving switches the drain off and no stunt level turns
  // it on, so the fuel-out panel shows only where something does.
  if (gauge.fillAmount > 0.01f)
    gauge.fillAmount -= Fuel * engine::Time::deltaTime();
  else
    FuelFinished();
}

void IngameManager::UpdateCameraDistance() {
  if (!vehicleCamera) return;
  const float dt = engine::Time::deltaTime();
  const int vehicle = PlayerPrefs::GetInt(keys::kSelectedVehicle);
  // A reference, so each step below moves the camera's own distance, and the steps for one frame
  // build on each other.
  float& distance = vehicleCamera->distance;
  if (IsGameScene()) {
    if (useNitro) {
      // Each frame covers a share of the remaining gap, which gives a fast start and a soft end.
      // At 60 frames a second the share is one sixth, so from 6 the first boosted frame reaches
      // about 6.33.
      distance = engine::Lerp(distance, 8, dt * 10);
      if (mobilebuttons) mobilebuttons->gas.Hold(1);
    } else {
      distance = engine::Lerp(distance, 6, dt * (vehicle == 9 ? 15.0f : 3.0f));
    }
  }
  // Vehicle 9 gets this second pull on top of the one above. In the Game scene without nitro, the
  // pull to 6 at rate 15 and the pull to 10 at rate 3 balance near 6.7; in other scenes it settles
  // at 10.
  if (vehicle == 9) distance = engine::Lerp(distance, 10, dt * 3);
}

void IngameManager::UpdateCarExtras() {
  vehicle::CarController* car = CarControl();
  if (!car) return;
  // The keys that walk the character must not drive the parked car.
  car->canControl = playerEnterbool && !GameFinished && !countingDown_;
  // Switched both ways every frame, so the trail goes as soon as the speed is back to 100 or less.
  if (PlayerScript* ps = CarScript(); ps && ps->LightTrail)
    Show(ps->LightTrail, car->speed() > 100);
  // On foot the button is left alone, so whatever showed or hid it last still holds.
  if (playerEnterbool) {
    // Getting out is offered below a speed of 10 and after the first-entry shot. entering_ covers
    // the end of the entry sequence: the press lock lasts 2 seconds but the sequence 2.7, and
    // leaving in between would let its last steps seat a character who is already outside.
    const bool hide = car->speed() >= 10 || FirstTimeCarEnterbool || GameFinished || entering_;
    Show(CarEnterBtn, !hide);
  }
}

void IngameManager::LateUpdate() {
  // Written again on every paused frame, so a time scale set by other code meanwhile does not end
  // the pause.
  if (IsAlreadyPaused) engine::Time::SetTimeScale(0);
  // Done after the frame's updates, so the camera aims at where the car is now and not at where it
  // was a frame ago.
  if (GameFinished && vehicleCamera && Player)
    vehicleCamera->transform().LookAt(Player->transform.Position(), engine::kUp);
}

std::string IngameManager::Prefix() const {
  return StuntMode_New_Bool ? "stunt" : "MegaRamp";
}

void IngameManager::Report(const std::string& suffix) const {
  CustomAnalytics::eventMessage(Event(suffix));
}

// The parts are joined without a separator, so the suffix brings its own underscore: mega-ramp
// level 4 with "_pause" gives "MegaRamp4_pause".
std::string IngameManager::Event(const std::string& suffix) const {
  return Prefix() + std::to_string(currentLevel) + suffix;
}

// Looked up on each call and not kept, since Player can change during a level. The result is null
// without a car or without the script, so callers must test it.
PlayerScript* IngameManager::CarScript() const {
  return Player ? Player->GetComponent<PlayerScript>() : nullptr;
}

vehicle::CarController* IngameManager::CarControl() const {
  return Player ? Player->GetComponent<vehicle::CarController>() : nullptr;
}

// An object that belongs to no scene counts as outside the game, which leaves out the nitro button
// and the usual camera distances.
bool IngameManager::IsGameScene() const {
  const engine::Scene* s = gameObject().scene();
  return s && s->Name() == "Game";
}

}  // namespace game
