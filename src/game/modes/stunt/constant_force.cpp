/*
 * Adds both forces afresh on each physics step, skipping objects with no body or a kinematic one.
 */
#include "game/modes/stunt/constant_force.h"

#include "engine/physics/rigidbody.h"

namespace game {

TR_DEFINE_COMPONENT(ConstantForce) {}

void ConstantForce::FixedUpdate() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body || body->isKinematic()) return;
  body->AddForce(force);
  body->AddRelativeForce(relativeForce);
}

}  // namespace game
