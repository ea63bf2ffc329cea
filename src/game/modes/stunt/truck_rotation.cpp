/*
 * Applies a negative y turn every frame; a 0.05 s frame gives -1 degree.
 */
#include "game/modes/stunt/truck_rotation.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

TR_DEFINE_COMPONENT(TruckRotation) {}

void TruckRotation::Update() {
  transform().Rotate({0, -20 * engine::Time::deltaTime(), 0});
}

}  // namespace game
