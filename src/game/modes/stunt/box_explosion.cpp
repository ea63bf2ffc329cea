#include "game/modes/stunt/box_explosion.h"

#include <set>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/player_contact.h"

namespace game {

TR_DEFINE_COMPONENT(BoxExplosion) {}

void BoxExplosion::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerCollider(other)) return;
  ++bursts_;
  if (ShatterBox.build) {
    engine::GameObject& pieces = engine::Instantiate(
        ShatterBox, *gameObject().scene(), transform().Position(), transform().Rotation());
    engine::Destroy(&pieces, kPiecesLife);
  }
  BlowBodiesInside();
}

// From the box itself, so what stands beside it is thrown away from it.
void BoxExplosion::BlowBodiesInside() {
  const auto inside = engine::Physics::OverlapBox(
      transform().Position(), transform().LossyScale() * 0.5f, transform().Rotation());
  std::set<engine::Rigidbody*> blown;  // a body of several colliders is blown once
  for (engine::Collider* c : inside) {
    engine::Rigidbody* body = c->attachedRigidbody();
    if (body && blown.insert(body).second)
      body->AddExplosionForce(kForce, transform().Position(), kRadius);
  }
}

}  // namespace game
