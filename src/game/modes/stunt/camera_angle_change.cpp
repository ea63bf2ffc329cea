#include "game/modes/stunt/camera_angle_change.h"

#include "engine/physics/collider.h"

namespace game {

TR_DEFINE_COMPONENT(CameraAngleChange) {}

void CameraAngleChange::OnTriggerEnter(engine::Collider& other) {
  // The zone only tells the car apart; nothing follows from it.
  [[maybe_unused]] const bool car = other.gameObject().CompareTag("Player");
}

}  // namespace game
