/*
 * Raises and pulls back the vehicle camera for a short while after the car enters, first stopping
 * the zone it is linked to; the end of the process does not put the old view back.
 */
#include "game/modes/stunt/controlling_cam_for_stunts.h"

#include "engine/physics/collider.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/main_camera_controller.h"
#include "game/modes/stunt/player_contact.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingCam_For_Stunts) {
  ops.Add("EndProcess", &ControllingCam_For_Stunts::EndProcess);
}

void ControllingCam_For_Stunts::Start() {
  FindVehicleCamera(camera);
  startThisProcess = false;
  gamemanager = IngameManager::gm;
}

void ControllingCam_For_Stunts::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerCollider(other)) return;
  MainCameraController::StopZone(MoveCamUpward_Script);
  startThisProcess = true;
}

void ControllingCam_For_Stunts::Update() {
  if (!startThisProcess) return;
  // Looked up here as well as in Start; without a camera only the timer runs on.
  if (vehicle::VehicleCamera* cam = FindVehicleCamera(camera)) {
    cam->height = Approach(cam->height, 7, speed);
    cam->distance = Approach(cam->distance, 18, speed);
    // The pitch jumps to 25 in the first frame, while height and distance ease to 7 and 18.
    cam->pitch = 25;
  }
  // Asked again every frame; the first to fire ends it, 3 s after the entry.
  Invoke("EndProcess", 3);
}

void ControllingCam_For_Stunts::EndProcess() {
  startThisProcess = false;
}

}  // namespace game
