/*
 * Eases the height and pitch of the shared vehicle camera while a flag raised on entry is up, and
 * leaves the camera where it got to once the timer lowers the flag.
 */
#include "game/modes/stunt/camera_controller.h"

#include "engine/physics/collider.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/main_camera_controller.h"
#include "game/modes/stunt/player_contact.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

TR_DEFINE_COMPONENT(CameraController) {
  ops.Add("StopProcess", &CameraController::StopProcess);
}

void CameraController::Update() {
  if (!Start_Processbool || !IngameManager::gm || !IngameManager::gm->vehicleCamera) return;
  vehicle::VehicleCamera& cam = *IngameManager::gm->vehicleCamera;
  cam.height = Approach(cam.height, RequiredHeight, speed);
  cam.pitch = Approach(cam.pitch, pitch_Angle_Float, speed);
}

void CameraController::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerCollider(other)) return;
  Start_Processbool = true;
  // Dropping the pending stop restarts the two seconds: a second entry at 1.5 s runs on to 3.5 s.
  CancelInvoke("StopProcess");
  Invoke("StopProcess", 2);
}

void CameraController::StopProcess() {
  Start_Processbool = false;
}

}  // namespace game
