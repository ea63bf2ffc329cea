/*
 * Takes a bike level from scene load to the start of the ride. Start settles the saved level,
 * spawns the bike listed for it and parks the camera over the course; SkipBtn then frees that
 * camera, enables the bike camera and brings back the optional objects. currentLevel indexes both
 * the levels and the bikes, and setEnviornment has to fix it and spawnPoint before
 * SpawnPlayerVehicle reads them. IsAlreadyPaused is the pause state shared with the other methods
 * of the class: while it is set, LateUpdate puts the time scale back to 0 every frame.
 */
#include "game/modes/open_world/bike_mode_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/handheld.h"
#include "engine/device/screen.h"
#include "engine/device/system_info.h"
#include "engine/store/player_prefs.h"
#include "game/modes/open_world/bike_collider_controller.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"
#include "kits/bike/bike_controller.h"

// Life cycle, the level's set-up and the opening view.
namespace game {

using engine::PlayerPrefs;

namespace {
constexpr float kLoadingHide = 1;
}  // namespace

engine::Ref<BikeModeManager> BikeModeManager::instance;

// The names this class gives to Invoke (LoadingFalse, ShowAd, ShowLevelComplete) are entries here,
// spelled the same, so a rename has to change both places.
TR_DEFINE_COMPONENT(BikeModeManager) {
  using M = BikeModeManager;
  ops.SetSingleInstance([] { return BikeModeManager::instance.Get(); });
  ops.Add("setEnviornment", &M::setEnviornment);
  ops.Add("ShowLevelSelect", &M::ShowLevelSelect);
  ops.Add("HideLevelSelect", &M::HideLevelSelect);
  ops.Add("PlayBikeLevel", &M::PlayBikeLevel);
  ops.Add("SpawnPlayerVehicle", &M::SpawnPlayerVehicle);
  ops.Add("ShowEnviornment", &M::ShowEnviornment);
  ops.Add("CheckSound", &M::CheckSound);
  ops.Add("HideObjects", &M::HideObjects);
  ops.Add("ShowObjects", &M::ShowObjects);
  ops.Add("SkipBtn", &M::SkipBtn);
  ops.Add("LevelFinished", &M::LevelFinished);
  ops.Add("ShowLevelComplete", &M::ShowLevelComplete);
  ops.Add("CalculatePoints", &M::CalculatePoints);
  ops.Add("UnlockNextLevel", &M::UnlockNextLevel);
  ops.Add("PauseButton", &M::PauseButton);
  ops.Add("ResumeButton", &M::ResumeButton);
  ops.Add("RestartLevel", &M::RestartLevel);
  ops.Add("NextLevel", &M::NextLevel);
  ops.Add("LoadScene", &M::LoadScene);
  ops.Add("modeSelectionClick", &M::modeSelectionClick);
  ops.Add("ResetCar", &M::ResetCar);
  ops.Add("move_To_New_Scene", &M::move_To_New_Scene);
  ops.Add("ShowingAdsAfter3SecMsg", &M::ShowingAdsAfter3SecMsg);
  ops.Add("ShowAd", &M::ShowAd);
  ops.Add("rateUS", &M::rateUS);
  ops.Add("ownadClick", &M::ownadClick);
  ops.Add("ownadCloseClick", &M::ownadCloseClick);
  ops.Add("ActivatePanel", &M::ActivatePanel);
  ops.Add("DeactivatePanel", &M::DeactivatePanel);
  ops.Add("ShowRewardAd", &M::ShowRewardAd);
  ops.Add("ShowNoRewardAd", &M::ShowNoRewardAd);
  ops.Add("oldcarpanel_hide", &M::oldcarpanel_hide);
  ops.Add("LoadSceneOldcar", &M::LoadSceneOldcar);
  ops.Add("DoubleReward_Button", &M::DoubleReward_Button);
  ops.Add("ExtraTimeBTN", &M::ExtraTimeBTN);
  ops.Add("camAngleChange", &M::camAngleChange);
  ops.Add("LoadingFalse", &M::LoadingFalse);
  ops.Add("StopActivity", &M::StopActivity);
}

void BikeModeManager::Awake() {
  instance = engine::Ref<BikeModeManager>(*this);
}

// A finished level ends with time stopped and the flag set, so the two are reset together. With
// the flag left on, LateUpdate would stop time again on the next frame.
void BikeModeManager::OnEnable() {
  engine::Time::SetTimeScale(1);
  IsAlreadyPaused = false;
}

// Drops delayed calls that are still waiting, such as the result panel due after a finish, so they
// don't run on a disabled component.
void BikeModeManager::OnDisable() {
  CancelInvoke();
  StopAllRoutines();
}

// Checks the range on every call, because currentLevel can come straight from the saved
// preference. An empty slot in the list also gives null, so callers need only the one test.
LevelDataScript* BikeModeManager::Level() const {
  if (currentLevel < 0 || currentLevel >= static_cast<int>(LevlesScript.size())) return nullptr;
  return LevlesScript[static_cast<size_t>(currentLevel)].Get();
}

void BikeModeManager::Start() {
  engine::Time::SetTimeScale(1);
  IsAlreadyPaused = false;
  engine::Screen::SetSleepTimeout(engine::Device::kNeverSleep);
  const int mb = engine::SystemInfo::systemMemorySize();
  // The view distance falls with memory. Both tests are strict, so a device with exactly
  // kFullDetailMB gets 200 and one with exactly kAdvertsMB gets 150.
  if (cameraObject)
    cameraObject->farClipPlane = mb > memory::kFullDetailMB ? 250
                                 : mb > memory::kAdvertsMB  ? 200
                                                            : 150;
  engine::AudioListener::SetVolume(1);
  // The order matters: the level is chosen first, the bike is spawned at that level's spawn point,
  // and ShowEnviornment comes after the spawn to switch off the camera that has just been given
  // its target.
  setEnviornment();
  SpawnPlayerVehicle();
  HideObjects();
  ShowEnviornment();
  CheckSound();
  if (MissionFailPanel) MissionFailPanel->SetActive(false);
  CustomAnalytics::eventMessage("Bike" + std::to_string(currentLevel) + "_start");
  if (loadingScreen) loadingScreen->SetActive(false);
  // Ends the activity indicator that NextLevel starts before it loads the scene.
  StopActivity();
  // The skip button's animation only draws the eye; it has no effect on play.
  if (currentLevel > 1 && SkipButton)
    if (engine::Component* animator = SkipButton->GetComponentByType("Animator"))
      animator->SetEnabled(true);
}

void BikeModeManager::setEnviornment() {
  currentLevel = PlayerPrefs::GetInt(keys::kCurrentLevel);
  if (!Level()) {
    // Another mode's level number, or a level missing from the scene.
    engine::Log::Errorf("BikeModeManager: CurrentLevel {} is not a bike level; level 1 rides",
                        currentLevel);
    // With 11 entries, a saved level of 15 becomes 1. Slot 0 is used only when the list has no
    // second entry. The saved preference itself is left as it was.
    currentLevel = LevlesScript.size() > 1 ? 1 : 0;
  }
  // Leaves just the current level's object active, whatever was left switched on in the scene.
  for (size_t i = 0; i < LevlesScript.size(); ++i)
    if (LevelDataScript* l = LevlesScript[i].Get())
      l->gameObject().SetActive(static_cast<int>(i) == currentLevel);
  LevelDataScript* level = Level();
  if (!level) {
    engine::Log::Error("BikeModeManager: the scene has no bike levels");
    return;
  }
  spawnPoint = level->spawnPoint;
  timer = level->LevelTimer;
  Invoke("LoadingFalse", kLoadingHide);
}

// PlayerBikes is a separate list and may be shorter than the level list, hence its own range
// check. On failure Player stays unset, which is why ResetCar and LateUpdate test it.
void BikeModeManager::SpawnPlayerVehicle() {
  if (currentLevel < 0 || currentLevel >= static_cast<int>(PlayerBikes.size())) {
    engine::Log::Errorf("BikeModeManager: no bike for level {}", currentLevel);
    return;
  }
  engine::GameObject* at = spawnPoint.Get();
  // Without a spawn point the bike starts at the world origin, unrotated.
  const engine::Vector3 p = at ? at->transform.Position() : engine::Vector3{0, 0, 0};
  const engine::Quaternion r = at ? at->transform.Rotation() : engine::Quaternion{1, 0, 0, 0};
  engine::GameObject& bike = engine::Instantiate(PlayerBikes[static_cast<size_t>(currentLevel)],
                                                 *gameObject().scene(), p, r);
  Player = engine::Ref<engine::GameObject>(bike);
  if (bikeCamera) bikeCamera->SetTarget(&bike);
}

void BikeModeManager::ShowEnviornment() {
  if (bikeCamera) bikeCamera->SetEnabled(false);
  if (SkipButton) SkipButton->SetActive(true);
  LevelDataScript* level = Level();
  // The skip button is already showing by now, so a level without a camera position can still be
  // started.
  if (!cameraObject || !level || !level->CameraPosition) return;
  engine::GameObject& cam = cameraObject->gameObject();
  cam.SetParent(level->CameraPosition.Get(), false);
  // Zeroing the local position after parenting puts the camera exactly on the level's
  // CameraPosition, with only the tilt of 35 degrees added.
  cam.transform.localPosition = {0, 0, 0};
  cam.transform.localRotation = engine::Euler(35, 0, 0);
}

void BikeModeManager::CheckSound() {
  const int on = PlayerPrefs::GetInt(keys::kSoundControl);
  // Any stored value other than 0 or 1 leaves the volumes as the scene set them.
  if (on != 0 && on != 1) return;
  if (BackGroundMusic) BackGroundMusic->volume = on ? 0.5f : 0;
  if (ButtonClickSound) ButtonClickSound->volume = on ? 1 : 0;
  if (ButtonBackSound) ButtonBackSound->volume = on ? 1 : 0;
}

void BikeModeManager::HideObjects() {
  for (auto& item : OptionalItems)
    if (item) item->SetActive(false);
}

void BikeModeManager::ShowObjects() {
  for (auto& item : OptionalItems)
    if (item) item->SetActive(true);
}

void BikeModeManager::SkipBtn() {
  // Must come before CameraPosition is deactivated below: until here the camera is its child and
  // would be switched off with it.
  if (cameraObject) cameraObject->gameObject().SetParent(nullptr, true);
  if (SkipButton) SkipButton->SetActive(false);
  ShowObjects();
  if (bikeCamera) bikeCamera->SetEnabled(true);
  useTimer = true;
  if (LevelDataScript* level = Level(); level && level->CameraPosition)
    level->CameraPosition->SetActive(false);
  if (PlayerPrefs::GetInt(keys::kTutoShow) == 0 && tutoObjects) tutoObjects->SetActive(true);
}

void BikeModeManager::Update() {
  // Nothing is counted down here; the label reads the same from the skip until the finish.
  if (useTimer && !GameFinished && TimeShow) TimeShow->SetText("UNLIMITED");
}

void BikeModeManager::LateUpdate() {
  if (IsAlreadyPaused) engine::Time::SetTimeScale(0);
  // The finish leaves the camera standing in one place, so it is turned towards the bike each
  // frame, after the Update calls.
  if (GameFinished && cameraObject && Player)
    cameraObject->gameObject().transform.LookAt(Player->transform.Position(), engine::kUp);
}

void BikeModeManager::OnApplicationPause(bool paused) {
  // Coming back to the app restarts time only if the game wasn't paused when it was left.
  engine::Time::SetTimeScale(paused || IsAlreadyPaused ? 0 : 1);
}

void BikeModeManager::LoadingFalse() {
  if (LoadingScreenLvl) LoadingScreenLvl->SetActive(false);
}

void BikeModeManager::StopActivity() {
  engine::Handheld::StopActivityIndicator();
  engine::Log::Info("Stop activity");
}

void BikeModeManager::ResetCar() {
  if (!Player) return;
  // The shared reset is handed the bike's own way back, Respawn, which returns it to the last
  // passed path point. A bike without that component is left where it is.
  PauseController::ResetCar([this] {
    if (auto* rider = Player->GetComponent<BikeColliderController>()) rider->Respawn();
  });
}

}  // namespace game
