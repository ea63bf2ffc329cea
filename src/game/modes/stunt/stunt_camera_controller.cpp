/*
 * Runs a slow-motion shot: a player collider entering the trigger switches the cameras on, slows
 * time to a tenth and schedules EndShot, which restores full speed and switches the stunt camera
 * off again.
 */
#include "game/modes/stunt/stunt_camera_controller.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/modes/stunt/player_contact.h"

namespace game {

TR_DEFINE_COMPONENT(StuntCameraController) {
  ops.Add("EndShot", &StuntCameraController::EndShot);
}

void StuntCameraController::Start() {
  if (!vehicleCameraObject)
    vehicleCameraObject = engine::Engine::Current().Scenes().FindAny(kVehicleCameraName);
}

void StuntCameraController::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerCollider(other)) return;
  if (StuntCamera) StuntCamera->SetActive(true);
  if (vehicleCameraObject) vehicleCameraObject->SetActive(true);
  engine::Time::SetTimeScale(0.1f);
  // The delay is game time, so at a tenth of the speed it lasts about 8 real seconds.
  Invoke("EndShot", 0.8f);
}

void StuntCameraController::EndShot() {
  engine::Time::SetTimeScale(1);
  if (StuntCamera) StuntCamera->SetActive(false);
  if (vehicleCameraObject) vehicleCameraObject->SetActive(true);
}

}  // namespace game
