// On foot, getting in and out of the car, the first-entry camera animation,
// the environment preview and the start of driving.
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/ingame_manager_parts.h"
#include "game/modes/stunt/player_script.h"
#include "game/shell/level_data_script.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::PlayerPrefs;
using stunt_detail::Show;

namespace {
engine::Ref<engine::GameObject> ForCharacter(
    const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
  // A car may hold fewer figures than there are players, so an index that is valid for players can
  // still be past the end here.
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return list[static_cast<size_t>(index)];
}

void ShowVehicleCamera(const engine::Ref<vehicle::VehicleCamera>& cam, bool shown) {
  if (!cam) return;
  cam->gameObject().SetActive(shown);
  // Showing also enables the component, in case it was switched off by itself; hiding touches only
  // the object.
  if (shown) cam->SetEnabled(true);
}
}  // namespace

void IngameManager::PlayerEnter_in_Car() {
  if (enterLocked_ || !Player) return;
  PlayerScript* car = CarScript();
  // Locked before either branch, so a second press within two seconds cannot reverse the first.
  // MakebuttonInteractable opens it again.
  enterLocked_ = true;
  Invoke("MakebuttonInteractable", 2);
  if (!playerEnterbool) {
    if (car) Show(car->Arrow, false);
    if (car) Show(car->doorMarker, false);
    if (carEnterLabel) carEnterLabel->SetText("E to get out");
    // Set before the sequence runs, because EndCameraAnimation123 refuses to act unless the player
    // counts as being in the car.
    playerEnterbool = true;
    StartRoutine(EntrySequence());
    return;
  }
  // Getting out.
  if (car) Show(car->Arrow, true);
  if (car) Show(car->doorMarker, true);
  if (carEnterLabel) carEnterLabel->SetText("E to get in");
  ShowVehicleCamera(vehicleCamera, false);
  if (car) Show(ForCharacter(car->CharacSitting, indexP), false);
  playerEnterbool = false;
  for (const auto& g : PlayerCharacterObjects) Show(g, true);
  HideObjects();
  // Has to follow HideObjects, which switches off the whole list; the first item is the one that
  // is also used on foot.
  if (!OptionalItems.empty()) Show(OptionalItems[0], true);
  // The character steps out beside the car as it stands now. Without a spawn point it reappears
  // where it was when it got in.
  if (car && car->CharacterSpawnPoint && PlayerCharacterObjects[0]) {
    PlayerCharacterObjects[0]->transform.SetPosition(
        car->CharacterSpawnPoint->transform.Position());
    PlayerCharacterObjects[0]->transform.SetRotation(
        car->CharacterSpawnPoint->transform.Rotation());
  }
}

void IngameManager::MakebuttonInteractable() {
  enterLocked_ = false;
}

engine::Routine IngameManager::EntrySequence() {
  entering_ = true;
  PlayerScript* car = CarScript();
  for (const auto& g : PlayerCharacterObjects) Show(g, false);
  if (car) {
    Show(car->LeftDoor, true);
    Show(car->CharacterSittingCamera, true);
    Show(ForCharacter(car->CharacOpeningDoor, indexP), true);
  }
  co_await engine::Wait(2.2f);
  Show(BlackImageForCarSitting, true);
  co_await engine::Wait(0.5f);
  // Fetched again because the car may have been replaced or removed during the waits, which would
  // leave the earlier pointer dangling.
  car = CarScript();
  if (car) {
    Show(car->LeftDoor, false);
    Show(ForCharacter(car->CharacOpeningDoor, indexP), false);
  }
  Show(BlackImageForCarSitting, false);
  if (FirstTimeCarEnterbool) {
    // A SkipBtn call still scheduled would run before the preview has begun, take its on-foot
    // branch and show the walking character in the middle of the shot.
    CancelInvoke("SkipBtn");
    if (!OptionalItems.empty()) Show(OptionalItems[0], false);
    Show(cameraAnimation123, true);
    Show(CarEnterBtn, false);
    Show(handBtn, false);
    // Counted from here, so an unskipped first entry ends 2.2 + 0.5 + 5.8 = 8.5 seconds after the
    // press.
    Invoke("EndCameraAnimation123", 5.8f);
  } else {
    ShowVehicleCamera(vehicleCamera, true);
    ShowObjects();
  }
  if (car) {
    Show(ForCharacter(car->CharacSitting, indexP), true);
    Show(car->CharacterSittingCamera, false);
  }
  entering_ = false;
}

// A skip of the first-entry shot skips the preview after it too, so the
// player drives at once.
void IngameManager::Skip_ForCameraAnimation123() {
  CancelInvoke("EndCameraAnimation123");
  // Set before the call below, which reads it as its last step. The timed call is cancelled first
  // so that the shot ends only once.
  skipRestOfOpening_ = true;
  EndCameraAnimation123();
}

void IngameManager::EndCameraAnimation123() {
  // Once per level: a late skip after the animation ended does nothing.
  if (!FirstTimeCarEnterbool || !playerEnterbool) return;
  if (!StuntMode_New_Bool && currentLevel == 7 && vehicleCamera) {
    vehicleCamera->autoFocus = false;
    vehicleCamera->height = 2.2f;
  }
  ShowVehicleCamera(vehicleCamera, true);
  FirstTimeCarEnterbool = false;
  Show(cameraAnimation123, false);
  StartEnvironmentPreview();
  // Must come after the preview has started: that sets showEnviormentBool, without which SkipBtn
  // would put the character on foot instead of starting the drive.
  if (skipRestOfOpening_) SkipBtn();
}

void IngameManager::StartEnvironmentPreview() {
  showEnviormentBool = true;
  ShowVehicleCamera(vehicleCamera, false);
  if (levelscript) Show(levelscript->CameraPosition, true);
  Show(SkipButton, true);
  // A preview that nothing else ends is ended after two minutes; SkipBtn cancels this call when it
  // comes first.
  Invoke("SkipBtn", 120);
  if (vehicleCamera) {
    // Puts the hidden camera at its parent's origin with a 35 degree pitch, so the drive opens
    // from a known pose.
    vehicleCamera->transform().localPosition = {0, 0, 0};
    vehicleCamera->transform().SetLocalEulerAngles({35, 0, 0});
  }
}

// Serves two moments. Before the first entry showEnviormentBool is false, so it brings out the
// walking character and leaves SkipButtonPressed clear, which lets it run again. After the preview
// it shows the controls, sets that flag and starts the countdown.
void IngameManager::SkipBtn() {
  // The preview hands over once; its path, its button and its time-out may
  // all ask, and a late call must not switch the car's view on again.
  if (SkipButtonPressed) return;
  CancelInvoke("SkipBtn");
  Show(Camera_For_Start, false);
  Show(SkipButton, false);
  // Set in both cases, so the clock already runs while the player walks to the car.
  useTimer = true;
  useFuel = false;
  if (levelscript) Show(levelscript->CameraPosition, false);
  if (PlayerPrefs::GetInt(keys::kTutoShow) == 0) Show(tutoObjects, true);
  if (Player)
    if (auto* body = Player->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
  if (showEnviormentBool) {
    ShowObjects();
    // Other code waits for this flag, among it the gun key and the fireworks. It is set before the
    // countdown, so those are open while the car is still held.
    SkipButtonPressed = true;
    ShowVehicleCamera(vehicleCamera, true);
    StartRoutine(Countdown());
  } else {
    for (const auto& g : PlayerCharacterObjects) Show(g, true);
  }
  if (!OptionalItems.empty()) Show(OptionalItems[0], true);
}

// Once a level, right before the first drive; the car waits for "GO!".
engine::Routine IngameManager::Countdown() {
  // While this is set, UpdateCarExtras keeps the car from being driven. It is cleared before "GO!"
  // appears, so the car can move as the word shows.
  countingDown_ = true;
  for (const char* n : {"3", "2", "1"}) {
    // Only the label is optional: without one the waits still run, and the car is held for the
    // same three steps.
    if (countdownText) {
      countdownText->SetText(n);
      Show(engine::Ref<engine::GameObject>(countdownText->gameObject()), true);
    }
    co_await engine::Wait(kCountdownStep);
  }
  countingDown_ = false;
  if (!countdownText) co_return;
  countdownText->SetText("GO!");
  co_await engine::Wait(kCountdownStep);
  Show(engine::Ref<engine::GameObject>(countdownText->gameObject()), false);
}

void IngameManager::ShowNotice(const std::string& text) {
  if (!noticeText) return;
  noticeText->SetText(text);
  Show(engine::Ref<engine::GameObject>(noticeText->gameObject()), true);
  // Restarts the hiding time. Otherwise the timer of an earlier notice would take this one away
  // too soon.
  CancelInvoke("HideNotice");
  Invoke("HideNotice", kNoticeSeconds);
}

void IngameManager::HideNotice() {
  if (noticeText) Show(engine::Ref<engine::GameObject>(noticeText->gameObject()), false);
}

void IngameManager::HideObjects() {
  for (const auto& g : OptionalItems) Show(g, false);
}

void IngameManager::ShowObjects() {
  for (const auto& g : OptionalItems) Show(g, true);
  // Set again each time the controls are shown, for instance after a pause. The other schemes
  // leave the setting as it is.
  if (useSteeringWheel)
    vehicle::VehicleSettings::Current().mobileController =
        vehicle::MobileControlMode::SteeringWheel;
}

// Lasts only on foot: in the car, UpdateCarExtras sets the same button again every frame.
void IngameManager::ShowHideCarEnter_btn(bool active) {
  Show(CarEnterBtn, active);
}

}  // namespace game
