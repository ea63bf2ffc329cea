/*
 * Follows a target from behind and above, easing toward the wanted spot after the frame's updates
 * and jumping there on the first frame after being enabled.
 */
#include "kits/bike/bike_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/comfort_settings.h"

namespace bike {

using engine::Vector3;

TR_DEFINE_COMPONENT(BikeCamera) {
  ops.Add("SetTarget", &BikeCamera::SetTarget);
  ops.Add("Snap", &BikeCamera::Snap);
}

Vector3 BikeCamera::Wanted() const {
  Vector3 f = target->transform.Forward();
  f.y = 0;
  // A target pointing straight up or down has no level heading, and normalizing a near-zero vector
  // would give NaN, so the world's forward stands in.
  f = glm::length(f) > 1e-4f ? glm::normalize(f) : engine::kForward;
  const float back = distance * engine::ComfortSettings::Current().cameraDistance;
  return target->transform.Position() - f * back + Vector3{0, height, 0};
}

void BikeCamera::Snap() {
  if (!target) return;
  transform().SetPosition(Wanted());
  transform().LookAt(target->transform.Position() + Vector3{0, lookHeight, 0});
  snapNext_ = false;
}

void BikeCamera::OnEnable() {
  snapNext_ = true;
}

void BikeCamera::LateUpdate() {
  if (auto* cam = GetComponent<engine::Camera>())
    cam->fieldOfView = engine::ComfortSettings::Current().fieldOfView;
  // Without a target snapNext_ stays set, so the jump waits until one is assigned.
  if (!target) return;
  if (snapNext_) {
    Snap();
    return;
  }
  // Exponential easing keeps the pace independent of frame rate: damping 5 over 0.02 s covers
  // about 9.5% of the gap.
  const float k = engine::Clamp01(1.0f - std::exp(-damping * engine::Time::deltaTime()));
  const Vector3 at = transform().Position();
  transform().SetPosition(at + (Wanted() - at) * k);
  transform().LookAt(target->transform.Position() + Vector3{0, lookHeight, 0});
}

}  // namespace bike
