#include "game/modes/derby_race/follow_target.h"

#include "engine/core/engine.h"
#include "engine/graphics/mesh_renderer.h"

namespace game {

TR_DEFINE_COMPONENT(FollowTarget) {}

void FollowTarget::LateUpdate() {
  if (!target) {
    engine::Destroy(&gameObject());
    return;
  }
  transform().SetPosition(target->transform.Position() - distance);
  if (lookat) {
    // Faces the camera upright, as a sign would.
    engine::Vector3 eye = lookat->transform.Position();
    eye.y = transform().Position().y;
    if (glm::length(eye - transform().Position()) > 1e-3f) transform().LookAt(eye);
  }
  ShowFill();
}

// The bar shrinks toward its left end and takes the image's colour.
void FollowTarget::ShowFill() {
  if (!HealthImage || !fillBar) return;
  const float fill = HealthImage->FillFraction();
  engine::Transform& bar = fillBar->transform;
  bar.localScale.x = fullWidth * fill;
  bar.localPosition.x = fullWidth * (1 - fill) * 0.5f;
  if (auto* r = fillBar->GetComponent<engine::MeshRenderer>(); r && r->material())
    if (!(r->material()->color() == HealthImage->color)) r->material()->SetColor(HealthImage->color);
}

}  // namespace game
