/*
 * Works out where a shadow patch lies under its object, and keeps the component in Graphics'
 * shadow list while enabled.
 */
#include "engine/graphics/blob_shadow.h"

#include "engine/core/engine.h"

namespace engine {

TR_DEFINE_COMPONENT(BlobShadow) {}

std::optional<BlobShadow::Placement> BlobShadow::Place() const {
  // Starts half a metre up so that ground level with the object's origin is still below the start;
  // the 0.5 is taken off again for the height.
  const Vector3 from = transform().Position() + Vector3{0, 0.5f, 0};
  const auto hit = Graphics::Current().GroundBelow(from, maxHeight + 0.5f, &gameObject());
  if (!hit) return std::nullopt;
  const float height = std::max(hit->distance - 0.5f, 0.0f);
  const float alpha = opacity * (1.0f - Clamp01(height / std::max(maxHeight, 1e-3f)));
  if (alpha <= 0.0f) return std::nullopt;
  Vector3 forward = transform().Forward();
  forward -= hit->normal * glm::dot(forward, hit->normal);
  // An object facing straight along the normal has no heading left after the projection, so one is
  // built from its right axis.
  if (glm::length(forward) < 1e-4f) forward = glm::cross(transform().Right(), hit->normal);
  // Lifted a little so the patch never fights the ground for depth.
  return Placement{hit->point + hit->normal * 0.03f, hit->normal, glm::normalize(forward), alpha};
}

void BlobShadow::OnEnable() {
  Graphics::Current().shadows.Add(*this);
}
void BlobShadow::OnDisable() {
  Graphics::Current().shadows.Remove(*this);
}

}  // namespace engine
