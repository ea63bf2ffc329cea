/*
 * Each physics step chooses the tilt the plank should have from where the riders are, then turns
 * it toward that tilt at a limited speed.
 */
#include "content/bike/see_saw.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace content {

TR_DEFINE_COMPONENT(SeeSaw) {}

void SeeSaw::FixedUpdate() {
  engine::GameObject* p = plank.Get();
  if (!p) return;
  if (!started_) angle_ = -tiltAngle, started_ = true;
  float wanted = -tiltAngle;
  // Whoever rides it is tagged "Player": past the middle, it tips.
  for (engine::GameObject* rider :
       engine::Engine::Current().Scenes().FindGameObjectsWithTag("Player")) {
    // Undoing the pivot's rotation measures the rider along the see-saw's own axes, so the box
    // below holds whichever way it faces.
    const engine::Vector3 local = glm::inverse(transform().Rotation()) *
                                  (rider->transform.Position() - transform().Position());
    if (std::abs(local.x) < 3 && std::abs(local.z) < length / 2 + 1 && local.y > -1 &&
        local.y < 4 && local.z > 0)
      wanted = tiltAngle;
  }
  // With the default fields, the 20 degrees from -10 to 10 take 0.8 seconds.
  angle_ = engine::MoveTowards(angle_, wanted, tipSpeed * engine::Time::fixedDeltaTime());
  const engine::Quaternion turn = transform().Rotation() * engine::Euler(angle_, 0, 0);
  if (auto* rb = p->GetComponent<engine::Rigidbody>())
    rb->MoveRotation(turn);
  else
    p->transform.SetRotation(turn);
}

}  // namespace content
