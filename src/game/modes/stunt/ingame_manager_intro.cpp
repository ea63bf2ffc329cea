// Content loading, the intro, both level set-ups and the car's spawn.
#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/ingame_manager_parts.h"
#include "game/shell/level_data_script.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::PlayerPrefs;
using stunt_detail::Scenes;
using stunt_detail::Show;

namespace {
void HideBoxBanner() {
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
}
}  // namespace

// Hurdle tracks are "StuntNew" + N and mega-ramp tracks "FirstModeLevel" + N,
// so each family has tracks of its own.
std::string IngameManager::ContentSceneName() const {
  return (StuntMode_New_Bool ? "StuntNew" : "FirstModeLevel") + std::to_string(currentLevel);
}

// Loads the track on top of the current scene, finds its level data, shows the opening and
// schedules the set-up. Both failures leave before the `Invoke`, so no set-up is pending for a
// track that is not there.
engine::Routine IngameManager::LoadContent() {
  const std::string content = ContentSceneName();
  auto load = Scenes().LoadSceneAsync(content, engine::LoadSceneMode::Additive);
  if (!load) {
    BackToMenuAfterBadLevel("no track scene " + content);
    co_return;
  }
  while (!load->isDone()) co_await engine::NextFrame();
  // This has to wait for the load to be done, since the tagged object arrives with the track.
  FindLevelData();
  if (!levelscript) {
    BackToMenuAfterBadLevel("the track scene " + content + " holds no level data");
    co_return;
  }
  for (const auto& g : PlayerCharacterObjects) Show(g, false);
  Show(levelscript->CameraPosition, false);
  // An `indexP` outside the list shows no opening, and the set-up is still scheduled.
  if (indexP >= 0 && indexP < static_cast<int>(levelStartAnimations.size()))
    Show(levelStartAnimations[indexP], true);
  Invoke("setEnviornment", kIntroSeconds);
}

// A level that cannot start sends the player back to the menu; nothing
// saved is touched.
void IngameManager::BackToMenuAfterBadLevel(const std::string& why) {
  engine::Log::Error("IngameManager: level " + std::to_string(currentLevel) +
                     " cannot start: " + why);
  // Pending calls are dropped so that a scheduled set-up cannot start the level while the menu is
  // loading.
  CancelInvoke();
  Scenes().LoadSceneAsync("MainMenu");
}

// Leaves `levelscript` null both when nothing carries the tag and when the tagged object has no
// data component. `StartLevelPlay` tests for that again before it uses the data.
void IngameManager::FindLevelData() {
  engine::GameObject* level = Scenes().FindWithTag("level");
  levelscript = level ? level->GetComponent<LevelDataScript>() : nullptr;
}

// `Invoke` needs a plain method to call by name, so this one only starts the routine.
void IngameManager::setEnviornment() {
  StartRoutine(LevelSetupA());
}

// The way in when nothing is skipped on a hurdle level, and the one mega-ramp levels take even
// after a skip. The opening stays up for 3 s more, then the canvas replaces it and play starts.
// `LoadingScreenLvl` goes a second later than `loadingScreen`.
engine::Routine IngameManager::LevelSetupA() {
  co_await engine::Wait(3);
  if (indexP < static_cast<int>(levelStartAnimations.size()))
    Show(levelStartAnimations[indexP], false);
  Show(CanvasMainPanel, true);
  HideBoxBanner();
  Show(loadingScreen, false);
  FindLevelData();
  Invoke("LoadingFalse", 1);
  StartLevelPlay();
}

void IngameManager::Skip_VeryBeginningAnimation() {
  // Takes out the `setEnviornment` call that `LoadContent` scheduled; otherwise a second set-up
  // would follow the one started here.
  CancelInvoke();
  if (StuntMode_New_Bool)
    StartRoutine(LevelSetupB());
  else
    setEnviornment();
}

// The shorter set-up for a skipped hurdle opening: it waits 1 s where `LevelSetupA` waits 3.
engine::Routine IngameManager::LevelSetupB() {
  FindLevelData();
  co_await engine::Wait(1);
  if (indexP < static_cast<int>(levelStartAnimations.size()))
    Show(levelStartAnimations[indexP], false);
  // The player asked to skip the opening: the level's own opening shot is
  // part of it, so it is skipped as its own button would.
  if (levelscript && levelscript->AnimStartingLvl) {
    // This call starts `AfterLevelAnimation`, which opens the canvas and starts play itself. The
    // routine has to end here, or those steps would run twice.
    Hide_StartingAnim_Of_Lvls();
    co_return;
  }
  Show(CanvasMainPanel, true);
  HideBoxBanner();
  Show(loadingScreen, false);
  Invoke("LoadingFalse", 1);
  StartLevelPlay();
}

void IngameManager::Hide_StartingAnim_Of_Lvls() {
  if (levelscript) Show(levelscript->AnimStartingLvl, false);
  CancelInvoke();
  StartRoutine(AfterLevelAnimation());
}

void IngameManager::Skip_StartingAnim_Of_Lvls() {
  Hide_StartingAnim_Of_Lvls();
}

// Last leg of the start when the level has an opening shot of its own: half a second after the
// shot is hidden, the canvas opens and play begins.
engine::Routine IngameManager::AfterLevelAnimation() {
  co_await engine::Wait(0.5f);
  Show(CanvasMainPanel, true);
  HideBoxBanner();
  Show(loadingScreen, false);
  StartLevelPlay();
}

void IngameManager::LoadingFalse() {
  Show(LoadingScreenLvl, false);
}

void IngameManager::ShowNitroButton() {
  Show(NOS, true);
}

// Spawn point, clock and fuel from the level, the car, then the player on foot.
void IngameManager::StartLevelPlay() {
  // A second skip while the set-up runs would put a second car on the track.
  if (Player) return;
  if (!levelscript) FindLevelData();
  if (!levelscript) {
    BackToMenuAfterBadLevel("its level data is gone");
    return;
  }
  spawnPoint = levelscript->spawnPoint;
  timer = levelscript->LevelTimer;
  // `timer` changes during play, for instance when a refill adds seconds, so the starting value is
  // kept apart.
  clockStart_ = timer;
  Fuel = levelscript->FuelTime;
  SpawnCar();
  HideObjects();
  SkipBtn();
}

// Expects `levelscript` to be set, which `StartLevelPlay` has checked. On failure `Player` stays
// null, and the methods that use the car have to allow for that.
void IngameManager::SpawnCar() {
  int v = PlayerPrefs::GetInt(keys::kSelectedVehicle);
  // The saved index may not fit the list: with 5 cars, a saved 7 is logged and car 0 is used.
  if (v < 0 || v >= static_cast<int>(PlayerVehicles.size())) {
    engine::Log::Error("IngameManager: vehicle " + std::to_string(v) +
                       " is not in the list; car 0 is spawned");
    v = 0;
  }
  // An empty list also arrives here with `v` at 0, so this test must come before the list is
  // indexed.
  if (PlayerVehicles.empty() || !spawnPoint) {
    engine::Log::Error("IngameManager: no car or no spawn point to start the level with");
    return;
  }
  engine::GameObject& car =
      engine::Instantiate(PlayerVehicles[static_cast<size_t>(v)], *gameObject().scene(),
                          spawnPoint->transform.Position(), spawnPoint->transform.Rotation());
  // From here on the guard at the top of `StartLevelPlay` turns away a second spawn.
  Player = &car;
  car.SetActive(true);
  if (vehicleCamera) vehicleCamera->SetTarget(&car);
  vehicle::CarController* controller = car.GetComponent<vehicle::CarController>();
  if (controller) TuneCar(*controller);
  if (PlayerCharacterObjects[0] && levelscript->CharacterSpawnPoint) {
    auto& walker = PlayerCharacterObjects[0]->transform;
    walker.SetPosition(levelscript->CharacterSpawnPoint->transform.Position());
    walker.SetRotation(levelscript->CharacterSpawnPoint->transform.Rotation());
  }
  // The shared setting is chosen before the controller's own `SetBehavior` is called.
  vehicle::VehicleSettings::Current().SetBehavior(4);
  if (controller) controller->SetBehavior();
  // On level 1 the car starts held in place: forces do not move a kinematic body until the flag is
  // cleared.
  if (currentLevel == 1)
    if (auto* body = car.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  // Read last, after the tuning, because `UseNitroStop` goes back to this speed when a boost ends.
  if (controller) Original_CarSpeed = controller->maxspeed;
}

// Hurdle levels share one fixed set of values. Mega-ramp levels get steering and top speed by
// level number, and their engine torque is left as it was.
void IngameManager::TuneCar(vehicle::CarController& car) const {
  struct Tune {
    float steer, speed;
  };
  if (StuntMode_New_Bool) {
    car.highspeedsteerAngle = 10;
    car.maxspeed = 170;
    car.maxEngineTorque = 1500;
    car.SetDriveType(2);
    return;
  }
  car.SetDriveType(1);
  const int n = currentLevel;
  // Below level 1 only the drive type is changed; steering and speed stay as the car brought them.
  if (n <= 0) return;
  // Holds for level 6 and up, and for level 5 with a car other than 0. Level 3 gets 6 and 150;
  // level 5 gets 7 and 170 with car 0, but 9 and 200 with car 2.
  Tune t{9, 200};
  if (n == 1)
    t = {7, 130};
  else if (n <= 3)
    t = {6, 150};
  else if (n == 4)
    t = {7, 250};
  else if (n == 5 && PlayerPrefs::GetInt(keys::kSelectedVehicle) == 0)
    t = {7, 170};
  car.highspeedsteerAngle = t.steer;
  car.maxspeed = t.speed;
}

}  // namespace game
