#include "game/modes/derby_race/derby_camera_clearance.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

TR_DEFINE_COMPONENT(DerbyCameraClearance) {}

void DerbyCameraClearance::LateUpdate() {
  auto* follow = GetComponent<vehicle::VehicleCamera>();
  if (!follow || !follow->target || !follow->following) return;
  const engine::Vector3 focus =
      follow->target->transform.Position() + engine::Vector3{0, focusHeight, 0};
  const engine::Vector3 wanted = transform().Position();
  const engine::Vector3 line = wanted - focus;
  const float length = glm::length(line);
  if (length < 1e-3f) return;
  const engine::Vector3 along = line / length;
  engine::RaycastHit hit;
  float clear = 1;
  if (engine::Physics::Raycast(focus, along, hit, length, ~ignoredLayers))
    clear = std::max(hit.distance - margin, 0.0f) / length;
  // In at once, so the obstacle never shows; out gently, so the view does not jump.
  const float dt = engine::Time::deltaTime();
  kept_ = clear < kept_ ? clear : std::min(clear, kept_ + easeOut * dt);
  if (kept_ >= 1) return;
  const float distance = kept_ * length;
  engine::Vector3 at = focus + along * distance;
  // Pinned right against a wall: look down from over the car instead.
  if (distance < nearest) at.y = std::max(at.y, focus.y + nearest);
  transform().SetPosition(at);
  engine::Vector3 look = focus - at;
  if (glm::length(look) > 1e-3f) transform().LookAt(focus);
}

}  // namespace game
