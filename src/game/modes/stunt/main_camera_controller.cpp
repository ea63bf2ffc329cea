/*
 * Changes the chase camera's height, distance and pitch as the player passes through trigger
 * zones. The name of a zone's object decides which flags `OnTriggerEnter` sets, and `Update` then
 * eases the camera a little each frame for as long as `startThisProcess` is true. The zones work
 * on one shared camera, so entering one can stop or hide another to keep them from pulling against
 * each other.
 */
#include "game/modes/stunt/main_camera_controller.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/player_contact.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

TR_DEFINE_COMPONENT(MainCameraController) {}

// Keeps what it finds in the caller's reference, so the search is repeated only while there is no
// camera.
vehicle::VehicleCamera* FindVehicleCamera(engine::Ref<vehicle::VehicleCamera>& camera) {
  if (!camera) camera = engine::Engine::Current().FindObjectOfType<vehicle::VehicleCamera>(true);
  return camera.Get();
}

float Approach(float value, float target, float speed) {
  // Covers a share of the remaining gap, so the move slows as it nears the target. With speed 2
  // and a frame of 0.02 s the share is 4%: from 10 toward 0 it goes to 9.6.
  return engine::Lerp(value, target, speed * engine::Time::deltaTime());
}

// Stops the zone's easing but leaves its object active, so its trigger can start it again.
void MainCameraController::StopZone(const engine::Ref<engine::GameObject>& zone) {
  if (!zone) return;
  if (auto* z = zone->GetComponent<MainCameraController>()) z->startThisProcess = false;
}

void MainCameraController::Start() {
  const engine::Scene* active = engine::Engine::Current().Scenes().ActiveScene();
  if (!active || active->Name() != "Game" || !IngameManager::gm) return;
  if (IngameManager::gm->vehicleCamera) {
    OriginalHeight = IngameManager::gm->vehicleCamera->height;
    OriginalDistance = IngameManager::gm->vehicleCamera->distance;
  }
}

void MainCameraController::Update() {
  if (!startThisProcess) return;
  vehicle::VehicleCamera* cam = FindVehicleCamera(camera);
  if (!cam) return;
  // The order sets the priority when several flags are up: rocks first, then race, then upward.
  if (MoveCamDownForRocks) {
    cam->height = Approach(cam->height, 1.8f, speed);
  } else if (MoveCamUpward && !MoveCamDownForRace) {
    cam->height = Approach(cam->height, 7, speed);
    cam->distance = 5;
    cam->pitch = 45;
  } else if (MoveCamDownForRace) {
    cam->height = Approach(cam->height, -2, speed);
    cam->pitch = -18;
  } else {
    cam->height = Approach(cam->height, OriginalHeight, speed);
    cam->pitch = 15;
    cam->distance = Approach(cam->distance, 10, speed);
  }
  CamHeight = cam->height;
}

void MainCameraController::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerCollider(other)) return;
  const std::string& kind = gameObject().name;
  const auto switchOffUpward = [this] {
    if (MoveCamUpward_Script) MoveCamUpward_Script->SetActive(false);
  };
  if (kind == "MoveCamUpward") {
    startThisProcess = true;
    StopZone(MoveCamDownWard_Script);
    if (MoveCamUpwardForRace) MoveCamUpwardForRace->SetActive(false);
    MoveCamUpward = true;
    MoveCamDownForRocks = MoveCamDownForRace = false;
  } else if (kind == "MoveCamDownward") {
    // The upward zone would go on lifting the camera from its own `Update`, so it is switched off
    // first.
    switchOffUpward();
    MoveCamUpward = false;
    startThisProcess = true;
    MoveCamDownForRocks = MoveCamDownForRace = false;
  } else if (kind == "MoveCamDownForRocks") {
    switchOffUpward();
    startThisProcess = true;
    // The race and upward flags can stay as they are, because `Update` tests this one first.
    MoveCamDownForRocks = true;
  } else if (kind == "MoveCamDownForRace") {
    switchOffUpward();
    startThisProcess = true;
    MoveCamDownForRocks = false;
    MoveCamDownForRace = true;
  }
}

void MainCameraController::OnTriggerExit(engine::Collider& other) {
  // Only the downward zone acts on leaving. It brings the upward zone back for another pass, but
  // with its easing stopped until the player enters it again.
  if (!IsPlayerCollider(other) || gameObject().name != "MoveCamDownward") return;
  if (!MoveCamUpward_Script) return;
  MoveCamUpward_Script->SetActive(true);
  StopZone(MoveCamUpward_Script);
}

}  // namespace game
