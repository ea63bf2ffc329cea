/*
 * Turns a radius and a scale into a Bullet sphere; negative radii are logged and dropped, accepted
 * ones are followed by ShapeChanged.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"

namespace engine {

TR_DEFINE_COMPONENT(SphereCollider) {}

void SphereCollider::SetRadius(float radius) {
  if (radius < 0) {
    Log::Errorf("SphereCollider on '{}': negative radius {} ignored", gameObject().name, radius);
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

std::shared_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) {
  // Mirrored axes count by size: radius 0.5 under scale (-3, 1, 2) gives 1.5.
  const Vector3 s = glm::abs(scale);
  return std::make_shared<btSphereShape>(radius_ * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
