/*
 * Eases the vehicle camera back to a plain framing once the player's car enters the zone: entry
 * stops the listed camera zones, which would otherwise steer the same camera, and Update then
 * moves height, pitch and distance until StopFinal clears the flag.
 */
#include "game/modes/stunt/main_camera_controller_final.h"

#include "engine/physics/collider.h"
#include "game/modes/stunt/main_camera_controller.h"
#include "game/modes/stunt/player_contact.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

TR_DEFINE_COMPONENT(MainCameraControllerFinal) {
  ops.Add("StopFinal", &MainCameraControllerFinal::StopFinal);
}

void MainCameraControllerFinal::Start() {
  if (!camera) return;
  OriginalHeight = camera->height;
  OriginalDistance = camera->distance;
}

void MainCameraControllerFinal::Update() {
  if (!final_CameraBool) return;
  vehicle::VehicleCamera* cam = FindVehicleCamera(camera);
  if (!cam) return;
  cam->height = Approach(cam->height, OriginalHeight, speed);
  cam->pitch = 15;
  cam->distance = Approach(cam->distance, 10, speed);
}

void MainCameraControllerFinal::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerCollider(other)) return;
  final_CameraBool = true;
  for (const auto& zone : CameraControllers) MainCameraController::StopZone(zone);
  // Drops the stop still pending from an earlier entry, so the new one gets its full two seconds.
  CancelInvoke("StopFinal");
  Invoke("StopFinal", 2);
}

void MainCameraControllerFinal::StopFinal() {
  final_CameraBool = false;
}

}  // namespace game
