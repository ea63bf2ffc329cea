/*
 * Flies forward until local z reaches the limit, then latches a flag so that the turning phase
 * never goes back to flight.
 */
#include "game/modes/stunt/controlling_helli_copter.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingHelliCopter) {}

void ControllingHelliCopter::Update() {
  const float dt = engine::Time::deltaTime();
  engine::Transform& t = transform();
  if (t.localPosition.z < distance && !helipositionbool) {
    t.Translate(engine::Vector3{0, 0, speed * dt});
    return;
  }
  helipositionbool = true;
  // A component-wise blend loses unit length, hence the normalize.
  t.localRotation = glm::normalize(glm::lerp(t.localRotation, targetRotation, dt * 0.02f));
}

}  // namespace game
