/*
 * Runs the free drive: spawns the chosen car, lends it a nitro boost, puts it back when asked, and
 * leaves through a loading bar. Awake spawns the car and records its own speed and torque, which
 * UseNitroStop later restores. useNitro links the boost to Update, which holds the gas while it is
 * set. Pausing, the volume sliders and the control schemes are passed on to PauseController.
 */
#include "game/modes/open_world/car_free_mode_manager.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/system_info.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/shell/saved_keys.h"
#include "game/shell/scene_loading.h"
#include "game/shell/volume_settings.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::PlayerPrefs;

namespace {
// The blur and boost numbers of the free drive.
constexpr int kBlurMemoryMB = memory::kFullDetailMB;
constexpr float kBlurStrength = 0.35f;
constexpr float kNitroInput = 5;
constexpr float kBoostSpeed = 250;
constexpr float kBoostTorque = 3000;
constexpr int kRearWheelDrive = 1;
constexpr float kBannerRecheck = 2;
constexpr float kMenuWait = 3;
}  // namespace

engine::Ref<CarFreeModeManager> CarFreeModeManager::instance;

TR_DEFINE_COMPONENT(CarFreeModeManager) {
  using M = CarFreeModeManager;
  ops.SetSingleInstance([] { return CarFreeModeManager::instance.Get(); });
  ops.Add("UseNitro", &M::UseNitro);
  ops.Add("UseNitroStop", &M::UseNitroStop);
  ops.Add("ResetCar", &M::ResetCar);
  ops.Add("Pause", &M::Pause);
  ops.Add("Resume", &M::Resume);
  ops.Add("ShowInter", &M::ShowInter);
  ops.Add("Menu", &M::Menu);
  ops.Add("Restart", &M::Restart);
  ops.Add("Musicvalue", &M::Musicvalue);
  ops.Add("SoundValue", &M::SoundValue);
  ops.Add("SetButtonControls", &M::SetButtonControls);
  ops.Add("SetSteeringControls", &M::SetSteeringControls);
  ops.Add("SettiltControls", &M::SettiltControls);
}

// The car is spawned here rather than in Start, so playerCar and the recorded figures are in place
// before this component's first Update.
void CarFreeModeManager::Awake() {
  instance = engine::Ref<CarFreeModeManager>(*this);
  SpawnCar();
}

void CarFreeModeManager::SpawnCar() {
  carIndex = PlayerPrefs::GetInt(keys::kSelectedVehicle);
  if (carPrefabs.empty()) {
    engine::Log::Error("CarFreeModeManager: no car templates");
    return;
  }
  if (carIndex < 0 || carIndex >= static_cast<int>(carPrefabs.size())) {
    engine::Log::Errorf("CarFreeModeManager: SelectedVehicle {} is not a car; car 0 drives",
                        carIndex);
    // Only this ride falls back to car 0; the saved choice isn't rewritten.
    carIndex = 0;
  }
  engine::GameObject* spawn = carSpawnPoint.Get();
  const engine::Vector3 at = spawn ? spawn->transform.Position() : engine::Vector3{0, 0, 0};
  const engine::Quaternion turn =
      spawn ? spawn->transform.Rotation() : engine::Quaternion{1, 0, 0, 0};
  engine::GameObject& car =
      engine::Instantiate(carPrefabs[carIndex], *gameObject().scene(), at, turn);
  playerCar = car.GetComponent<vehicle::CarController>();
  // The object stays in the scene even so, but playerCar is null, and the boost and reset methods
  // test for that.
  if (!playerCar) {
    engine::Log::Errorf("CarFreeModeManager: car {} has no vehicle controller", carIndex);
    return;
  }
  if (playerCamera) playerCamera->SetTarget(&car);
  // Taken while the car still has its own figures. Reading them during a boost would make the
  // boost permanent.
  Original_CarSpeed = playerCar->maxspeed;
  Original_CarTorque = playerCar->maxEngineTorque;
}

void CarFreeModeManager::Start() {
  const float saved = PlayerPrefs::GetFloat(keys::kSoundValue);
  // Sets the slider without raising its change event, so showing the saved value doesn't count as
  // the player moving it.
  if (sound) sound->SetValueWithoutNotify(saved);
  if (music) music->SetValueWithoutNotify(SavedMusicVolume());
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
  // Hides the banner a second time two seconds later, which also catches one that appears after
  // the first call.
  StartRoutine(HideBannerTwice());
}

engine::Routine CarFreeModeManager::HideBannerTwice() {
  co_await engine::Wait(kBannerRecheck);
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
}

void CarFreeModeManager::Update() {
  if (useNitro && mobilebuttons) mobilebuttons->gas.Hold(1);
}

void CarFreeModeManager::SetBlur(bool on) {
  // At or below the memory limit the blur is never touched, neither on nor off.
  if (engine::SystemInfo::systemMemorySize() <= kBlurMemoryMB || !blurradial) return;
  blurradial->radialBlurStrength = on ? kBlurStrength : 0;
}

void CarFreeModeManager::UseNitro() {
  SetBlur(true);
  if (boostersound) boostersound->Play();
  useNitro = true;
  if (mobilebuttons) mobilebuttons->nitro.SetValue(kNitroInput);
  if (!playerCar) return;
  playerCar->SetDriveType(kRearWheelDrive);
  // Fixed figures, not additions to the car's own, so a second press during a boost doesn't raise
  // them further.
  playerCar->maxspeed = kBoostSpeed;
  playerCar->maxEngineTorque = kBoostTorque;
}

// Harmless without a boost running as far as speed and torque go, since it writes back the car's
// own figures.
void CarFreeModeManager::UseNitroStop() {
  useNitro = false;
  SetBlur(false);
  if (mobilebuttons) mobilebuttons->nitro.SetValue(0);
  if (!playerCar) return;
  playerCar->SetDriveType(kRearWheelDrive);
  // The boost lends torque; the car's own comes back with it.
  playerCar->maxEngineTorque = Original_CarTorque;
  playerCar->maxspeed = Original_CarSpeed;
}

void CarFreeModeManager::ResetCar() {
  // PutCarBack uses playerCar without a test of its own, so this check has to stay ahead of it.
  if (!playerCar) return;
  PauseController::ResetCar([this] { PutCarBack(); });
}

void CarFreeModeManager::PutCarBack() {
  engine::GameObject& car = playerCar->gameObject();
  if (auto* rb = car.GetComponent<engine::Rigidbody>()) {
    // Clears the motion first; otherwise the car would carry its old speed and spin into the new
    // position.
    rb->SetVelocity({0, 0, 0});
    rb->SetAngularVelocity({0, 0, 0});
  }
  // The car is shifted from where it is, not sent to the spawn point: from (10, 0, 5) it goes to
  // (12, 2, 7). Only the rotation comes from the spawn point, which undoes a roll onto its side or
  // roof.
  car.transform.SetPosition(car.transform.Position() + engine::Vector3{2, 2, 2});
  if (carSpawnPoint) car.transform.SetRotation(carSpawnPoint->transform.Rotation());
}

void CarFreeModeManager::Pause() {
  PauseController::Pause({.panel = pauseMenu.Get()});
}

void CarFreeModeManager::Resume() {
  PauseController::Resume(pauseMenu.Get(), "", true);
}

void CarFreeModeManager::ShowInter() {
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
}

void CarFreeModeManager::Menu() {
  PauseController::Unpause();
  PauseController::ReturnTo(MenuList::Modes);
  if (loadingScreen) loadingScreen->SetActive(true);
  StartRoutine(LoadingSequence("MainMenu"));
}

void CarFreeModeManager::Restart() {
  PauseController::Unpause();
  if (loadingScreen) loadingScreen->SetActive(true);
  StartRoutine(LoadingSequence("CarFreeMode"));
}

// The name is taken by value because the routine outlives the call that started it; a reference to
// the caller's temporary would dangle after the first co_await.
engine::Routine CarFreeModeManager::LoadingSequence(std::string scene) {
  // Only the way to the menu waits, for three seconds with the loading screen up; a restart begins
  // loading at once.
  if (scene == "MainMenu") co_await engine::Wait(kMenuWait);
  auto load = engine::Engine::Current().Scenes().LoadSceneAsync(scene);
  if (load)
    load->completed = [] {
      // The callback captures nothing and looks the ad manager up when the load completes, so it
      // doesn't depend on this component still existing.
      if (admanager::Instance) admanager::Instance->hideBoxBanner();
    };
  co_await AdvanceLoadingBar(load, LoadingBar);
}

void CarFreeModeManager::Musicvalue(float value) {
  PauseController::MusicSlider(value);
}

void CarFreeModeManager::SoundValue(float value) {
  PauseController::SoundSlider(value);
}

void CarFreeModeManager::SetButtonControls() {
  PauseController::SetControlScheme(0);
}

void CarFreeModeManager::SetSteeringControls() {
  PauseController::SetControlScheme(1);
}

void CarFreeModeManager::SettiltControls() {
  PauseController::SetControlScheme(2);
}

}  // namespace game
