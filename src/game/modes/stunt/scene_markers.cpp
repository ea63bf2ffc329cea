#include "game/modes/stunt/scene_markers.h"

#include "engine/physics/collider.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingSkipButton) {}
TR_DEFINE_COMPONENT(CameraAngleChange) {}
TR_DEFINE_COMPONENT(PlaneController) {}
TR_DEFINE_COMPONENT(animationHandler) {}

void CameraAngleChange::OnTriggerEnter(engine::Collider& other) {
  // The zone only tells the car apart; nothing follows from it.
  [[maybe_unused]] const bool car = other.gameObject().CompareTag("Player");
}

}  // namespace game
