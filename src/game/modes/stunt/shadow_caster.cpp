/*
 * Casts a ray down from the object each frame, places the shadow object just above the hit point
 * and derives its opacity from the hit distance.
 */
#include "game/modes/stunt/shadow_caster.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"

namespace game {

TR_DEFINE_COMPONENT(ShadowCaster) {}

void ShadowCaster::Update() {
  if (!shadow) return;
  if (!tookRenderer_) {
    // The flag, not the pointer, marks the lookup as done, so a shadow without a renderer is not
    // searched again every frame.
    tookRenderer_ = true;
    shadowRenderer = shadow->GetComponent<engine::MeshRenderer>();
  }
  const engine::Vector3 from = transform().Position();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(from, {0, -1, 0}, hit, kReach, mask)) return;
  shadow->transform.SetPosition(hit.point + engine::Vector3{0, floorMargin, 0});
  if (hit.distance <= marginFromCenter + 1) Fade(std::nearbyint(hit.distance * 100) / 100);
  transform().SetRotation(alignWithNormal ? glm::rotation(engine::Vector3{0, 1, 0}, hit.normal)
                                          : engine::Quaternion{1, 0, 0, 0});
}

void ShadowCaster::Fade(float distance) {
  if (!shadowRenderer || !shadowRenderer->material()) return;
  // A fadeoutDistance of zero or less gives a fade of 0 instead of a division by zero.
  const float fade = fadeoutDistance > 0 ? distance / fadeoutDistance : 0;
  // With fadeoutDistance 10 and no margin, a distance of 0.5 gives a fade of 0.05 and an alpha of
  // 0.95.
  const float alpha = std::abs(std::clamp(fade - marginFromCenter, 0.0f, 1.0f) - 1);
  shadowRenderer->material()->SetColor("_Color", {1, 1, 1, alpha});
}

}  // namespace game
