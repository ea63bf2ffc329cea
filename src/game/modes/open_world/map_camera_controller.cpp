/*
 * Holds the map camera kHeight units above the player's car and turns it to the car's heading;
 * with no car set, the camera stays as it is.
 */
#include "game/modes/open_world/map_camera_controller.h"

#include <cmath>

namespace game {

TR_DEFINE_COMPONENT(MapCameraController) {}

void MapCameraController::Update() {
  if (!PlayerCar) return;
  const engine::Transform& car = PlayerCar->transform;
  const engine::Vector3 forward = car.Forward();
  // Yaw is measured from +z: facing +z gives 0 degrees, facing +x gives 90.
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  const float roll = transform().EulerAngles().z;
  transform().SetPosition(car.Position() + engine::Vector3{0, kHeight, 0});
  transform().SetRotation(engine::Euler(kPitch, yaw, roll));
}

}  // namespace game
