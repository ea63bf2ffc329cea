// The race controller's life cycle and scene start-up.
#include "game/modes/derby_race/race_mode_igm.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/main_menu_manager.h"
#include "game/modes/derby_race/level_data_race_mode_script.h"
#include "game/modes/derby_race/race_progress.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/saved_keys.h"
#include "game/shell/volume_settings.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/stuck_watch.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

engine::Ref<RaceModeIGM> RaceModeIGM::ins;
bool RaceModeIGM::LevelCompleteboolad = false;

namespace {
// These statics outlive a single engine, so they are cleared for each new one; otherwise it would
// start with the previous run's instance and advert flag.
const engine::ResetWithEachEngine kResetInstance([] {
  RaceModeIGM::ins.Reset();
  RaceModeIGM::LevelCompleteboolad = false;
});

// Layers of the race cars and the derby's wrecks, kept apart here.
constexpr int kCarLayer = 8, kWreckLayer = 10;
constexpr float kLoadingCover = 1;
constexpr float kOpponentsAfter = 1;
constexpr float kLevelCompleteAdAfter = 0.1f;
constexpr float kMenuAdAfter = 1;
constexpr int kBehaviorPreset = 4;
constexpr int kCloseCameraLevels[] = {4, 5};
constexpr float kCloseCameraDistance = 1.9f;
constexpr int kLevelCompleteAdMemory = memory::kRewardedAdvertsMB;
constexpr int kMenuAdMemory = memory::kHeavyEffectsMB;

// Without a device the answer is 0, which the advert checks read as too little memory.
int MemoryMB() {
  const engine::Device* d = engine::Device::Current("RaceModeIGM");
  return d ? d->SystemMemorySize() : 0;
}
}  // namespace

TR_DEFINE_COMPONENT(RaceModeIGM) {
  using R = RaceModeIGM;
  // Buttons and delayed calls reach the controller by these names, so renaming a method means
  // keeping its string in step with every user of it.
  ops.SetSingleInstance([] { return RaceModeIGM::ins.Get(); });
  ops.Add("PauseButton", &R::PauseButton);
  ops.Add("ResumeButton", &R::ResumeButton);
  ops.Add("RestartLevel", &R::RestartLevel);
  ops.Add("NextLevel", &R::NextLevel);
  ops.Add("LoadScene", &R::LoadScene);
  ops.Add("modeSelectionClick", &R::modeSelectionClick);
  ops.Add("SkipBtn", &R::SkipBtn);
  ops.Add("ResetCar", &R::ResetCar);
  ops.Add("ShowBackCamera", &R::ShowBackCamera);
  ops.Add("ShowFrontCamera", &R::ShowFrontCamera);
  ops.Add("UseNitro", &R::UseNitro);
  ops.Add("UseNitroStop", &R::UseNitroStop);
  ops.Add("DoubleReward_Button", &R::DoubleReward_Button);
  ops.Add("ExtraTimeBTN", &R::ExtraTimeBTN);
  ops.Add("ActivatePanel", &R::ActivatePanel);
  ops.Add("DeactivatePanel", &R::DeactivatePanel);
  ops.Add("Musicvalue", &R::Musicvalue);
  ops.Add("SoundValue", &R::SoundValue);
  ops.Add("SetSteeringControls", &R::SetSteeringControls);
  ops.Add("SettiltControls", &R::SettiltControls);
  ops.Add("SetButtonControls", &R::SetButtonControls);
  ops.Add("LevelFail", &R::LevelFail);
  ops.Add("LevelFail_Race", &R::LevelFail_Race);
  ops.Add("LevelFinished", &R::LevelFinished);
  ops.Add("Doubling_Coinsafter_Reward", &R::Doubling_Coinsafter_Reward);
  // Delayed calls by name.
  ops.Add("HideLoadingScreenLvl", &R::HideLoadingScreenLvl);
  ops.Add("HideBoxBanner", &R::HideBoxBanner);
  ops.Add("SpawnOpponents", &R::SpawnOpponents);
  ops.Add("LevelCompleteAd", &R::LevelCompleteAd);
  ops.Add("MenuLoadAd", &R::MenuLoadAd);
  ops.Add("ShowCongratulation", &R::ShowCongratulation);
  ops.Add("RaceLostAdvert", &R::RaceLostAdvert);
  ops.Add("LevelComplete", &R::LevelComplete);
}

void RaceModeIGM::Awake() {
  // The first live controller keeps the slot; a later one does not replace it.
  if (!ins) ins = engine::Ref<RaceModeIGM>(*this);
}

LevelDataRaceModeScript* RaceModeIGM::CurrentLevelData() const {
  // currentLevel comes from saved settings and may not fit this scene's list. Callers get null for
  // such a level and have to check for it.
  if (currentLevel < 0 || currentLevel >= static_cast<int>(LevlesScript.size())) return nullptr;
  return LevlesScript[static_cast<size_t>(currentLevel)].Get();
}

// The order matters: SetUpLevel provides the level and the start point that SpawnPlayer needs, and
// the opponents follow a second later. startedUp_ is set last, so Update does nothing if the two
// cameras are not found.
void RaceModeIGM::Start() {
  engine::Screen::SetSleepTimeout(engine::Device::kNeverSleep);
  // The time scale is global and a pause holds it at 0, so a scene entered from a paused race
  // would otherwise stand still.
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetVolume(1);
  // Objects on these two layers pass through each other.
  engine::Physics::IgnoreLayerCollision(kCarLayer, kWreckLayer, true);
  ApplyControls();
  SetUpLevel();
  if (vehicleCamera) {
    vehicleCamera->transform().localPosition = {0, 0, 0};
    vehicleCamera->transform().localRotation = engine::Euler(35, 0, 0);
  }
  SpawnPlayer();
  Invoke("SpawnOpponents", kOpponentsAfter);
  StartRoutine(StartLights());
  ShowOptionalItems(false);
  ApplySoundSetting();
  if (MissionFailPanel) MissionFailPanel->SetActive(false);
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  GameObject* back = scenes.Find("BackCam");
  GameObject* finish = scenes.Find("LevelFinishCam");
  // Both cameras are looked up while active and then switched off; the kept references are how
  // they are reached afterwards.
  if (!back || !finish) {
    engine::Log::Errorf("RaceModeIGM: the scene needs active \"BackCam\" and \"LevelFinishCam\"");
    return;
  }
  backCam_ = back;
  finishCam_ = finish;
  back->SetActive(false);
  finish->SetActive(false);
  ReportStart();
  if (currentLevel >= 2) SkipButtonAnimation = false;
  StartAdverts();
  startedUp_ = true;
}

void RaceModeIGM::ApplyControls() {
  auto& settings = vehicle::VehicleSettings::Current();
  const int controls = PlayerPrefs::GetInt(keys::kControls);
  useSteeringWheel = controls == 1;
  // 1 selects the wheel and 2 selects tilt; every other saved value falls back to the touch
  // screen.
  settings.mobileController = controls == 1   ? vehicle::MobileControlMode::SteeringWheel
                              : controls == 2 ? vehicle::MobileControlMode::Tilt
                                              : vehicle::MobileControlMode::TouchScreen;
}

void RaceModeIGM::SetUpLevel() {
  currentLevel = PlayerPrefs::GetInt(keys::kCurrentLevel);
  LevelDataRaceModeScript* level = CurrentLevelData();
  if (!level) {
    engine::Log::Errorf("RaceModeIGM: no race level {} (the scene has {})", currentLevel,
                        LevlesScript.size());
    return;
  }
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  const std::string extra = "Level" + std::to_string(currentLevel);
  // Level 1 adds "Level1NavMeshNew", level 4 adds "Level4NavMesh", and levels 0, 2 and 3 add
  // nothing. Additive loading keeps the race scene itself in place.
  if (currentLevel == 1) scenes.LoadScene(extra + "NavMeshNew", engine::LoadSceneMode::Additive);
  if (currentLevel >= 4) scenes.LoadScene(extra + "NavMesh", engine::LoadSceneMode::Additive);
  level->gameObject().SetActive(true);
  // The first start is the player's; the opponents use those after it.
  if (!level->spawnPoint.empty()) spawnPoint = level->spawnPoint.front();
  timer = level->LevelTimer;
  Invoke("HideLoadingScreenLvl", kLoadingCover);
}

void RaceModeIGM::HideLoadingScreenLvl() {
  if (LoadingScreenLvl) LoadingScreenLvl->SetActive(false);
  HideBoxBanner();
}

// Shared by the player and the opponents, so every car gets the same hold and the same progress
// tracking. The caller decides who drives.
GameObject& RaceModeIGM::MakeCar(const engine::Prefab& prefab, const GameObject& at) {
  // Cars go into the scene of carsParent, or into the controller's own scene when there is no
  // parent.
  engine::Scene* scene = carsParent ? carsParent->scene() : gameObject().scene();
  GameObject& car = engine::Instantiate(prefab, *scene, at.transform.Position(),
                                        at.transform.Rotation(), carsParent.Get());
  // The car is held twice: its body is frozen along Z and its controller takes no input. Letting a
  // car go means undoing both, as SpawnOpponents does for late cars.
  if (auto* body = car.GetComponent<engine::Rigidbody>())
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ);
  // Held until the green light, whoever drives.
  if (auto* controller = car.GetComponent<vehicle::CarController>()) controller->canControl = false;
  if (const LevelDataRaceModeScript* level = CurrentLevelData()) {
    // Each car carries its own progress over the level's gates and laps; PlayerRaceScript reads it
    // to find where to put the car back.
    auto& progress = car.AddComponent<RaceProgress>();
    progress.gates = level->Gates();
    progress.laps = level->laps;
  }
  return car;
}

void RaceModeIGM::SpawnPlayer() {
  const int v = PlayerPrefs::GetInt(keys::kSelectedVehicle);
  // The saved vehicle number is checked against the list, and spawnPoint is empty if SetUpLevel
  // found no level. In either case no player car is made.
  if (v < 0 || v >= static_cast<int>(PlayerVehicles.size()) || !spawnPoint) {
    engine::Log::Errorf("RaceModeIGM: no player car {} or no start", v);
    return;
  }
  GameObject& car = MakeCar(PlayerVehicles[static_cast<size_t>(v)], *spawnPoint);
  Player = car;
  // Just the player's car gets a stuck watch; PlaceAt clears it after a return to the track.
  car.AddComponent<vehicle::StuckWatch>();
  if (vehicleCamera) {
    vehicleCamera->SetTarget(&car);
    // Levels 4 and 5 pull the camera in to 1.9; the others keep the distance set in the scene.
    for (int close : kCloseCameraLevels)
      if (currentLevel == close) vehicleCamera->distance = kCloseCameraDistance;
  }
  // The shared preset is chosen first, then the car that already exists is told to take it up.
  vehicle::VehicleSettings::Current().SetBehavior(kBehaviorPreset);
  if (auto* controller = car.GetComponent<vehicle::CarController>()) controller->SetBehavior();
}

// Runs by name a second after Start. Opponent i takes car i, route i and start i + 1, because
// start 0 is the player's: three opponents need three cars, three routes and four starts.
void RaceModeIGM::SpawnOpponents() {
  LevelDataRaceModeScript* level = CurrentLevelData();
  if (!level) return;
  AICar.clear();
  for (int i = 0; i < level->totalAICars; ++i) {
    const auto u = static_cast<size_t>(i);
    // Comparing u + 1 with the size avoids subtracting from an empty list's unsigned size. The
    // first gap ends the loop, and opponents made before it stay in the race.
    if (u >= OpponentPlayers.size() || u + 1 >= level->spawnPoint.size() ||
        u >= level->waypoints.size() || !level->spawnPoint[u + 1]) {
      engine::Log::Errorf("RaceModeIGM: level {} lacks a car, start or route for opponent {}",
                          currentLevel, i);
      break;
    }
    GameObject& car = MakeCar(OpponentPlayers[u], *level->spawnPoint[u + 1]);
    AICar.emplace_back(car);
    if (auto* ai = car.GetComponent<vehicle::AIDriver>())
      ai->waypointsContainer = level->waypoints[u];
    // Cars spawned after the lights went green are let go at once.
    if (released_) {
      if (auto* body = car.GetComponent<engine::Rigidbody>())
        body->SetConstraints(engine::RigidbodyConstraints::None);
      if (auto* controller = car.GetComponent<vehicle::CarController>())
        controller->canControl = true;
    }
  }
}

void RaceModeIGM::ApplySoundSetting() {
  const int control = PlayerPrefs::GetInt(keys::kSoundControl);
  // Any value other than 0 or 1 leaves the volumes as the scene set them.
  if (control != 0 && control != 1) return;
  const float on = control == 1 ? 1.0f : 0.0f;
  // Music plays at half volume when sound is on, while the button sounds play at full.
  if (BackGroundMusic) BackGroundMusic->SetVolume(0.5f * on);
  if (ButtonClickSound) ButtonClickSound->SetVolume(on);
  if (ButtonBackSound) ButtonBackSound->SetVolume(on);
}

void RaceModeIGM::ReportStart() {
  // One saved flag serves all levels, so the first-time event is sent once, with the number of
  // whichever level was started first. The overall event goes out on each start that gets this
  // far.
  if (PlayerPrefs::GetInt(keys::kStartFirstTimerace) == 0) {
    CustomAnalytics::eventMessage(Event("_startFirstTime"));
    PlayerPrefs::SetInt(keys::kStartFirstTimerace, 1);
  }
  CustomAnalytics::eventMessage(Event("_startOverall"));
}

void RaceModeIGM::StartAdverts() {
  // Both flags are static and were raised before this scene started, so they are read here to
  // decide which adverts to schedule.
  if (LevelCompleteboolad) Invoke("LevelCompleteAd", kLevelCompleteAdAfter);
  if (ModeLaunchFlags::LoadAdBool) Invoke("MenuLoadAd", kMenuAdAfter);
  const float saved = PlayerPrefs::GetFloat(keys::kSoundValue);
  if (sound) sound->SetValue(saved);
  if (music) music->SetValue(SavedMusicVolume());
  if (admanager::Instance) admanager::Instance->showBannerTop();
  // The box banner is hidden now and again two seconds later; HideLoadingScreenLvl also hides it
  // when the loading cover goes.
  HideBoxBanner();
  Invoke("HideBoxBanner", 2);
}

void RaceModeIGM::LevelCompleteAd() {
  // Memory must be strictly above the limit; a device exactly at it gets no advert.
  if (MemoryMB() <= kLevelCompleteAdMemory) return;
  ShowInterstitial();
  LevelCompleteboolad = false;
}

void RaceModeIGM::MenuLoadAd() {
  if (MemoryMB() > kMenuAdMemory) ShowInterstitial();
  // Cleared whether or not the advert was shown, so one launch from the menu asks at most once.
  ModeLaunchFlags::LoadAdBool = false;
}

void RaceModeIGM::HideBoxBanner() {
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
}

void RaceModeIGM::ShowInterstitial() {
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
}

void RaceModeIGM::Update() {
  // Holds back the timer, the race clock and the camera until Start has run to its end.
  if (!startedUp_) return;
  const float dt = engine::Time::deltaTime();
  StepTimer(dt);
  StepRaceClock(dt);
  StepCameraAndNitro(dt);
}

void RaceModeIGM::LateUpdate() {
  // Applied again every frame after Update, so a time scale set elsewhere during Update does not
  // end the pause.
  if (IsAlreadyPaused) engine::Time::SetTimeScale(0);
}

void RaceModeIGM::OnDisable() {
  // Drops pending named calls such as SpawnOpponents, and running routines such as the start
  // lights, so none of them acts on a controller that is switched off.
  CancelInvoke();
  StopAllRoutines();
}

std::string RaceModeIGM::Event(std::string_view what) const {
  // For level 3, "_startOverall" becomes "race3_startOverall".
  return "race" + std::to_string(currentLevel) + std::string(what);
}

}  // namespace game
