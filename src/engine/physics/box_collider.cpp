/*
 * Holds a box's size and turns it into a Bullet box when the base collider asks for a shape; a
 * size with a negative component is logged and the old one kept.
 */
#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"

namespace engine {

TR_DEFINE_COMPONENT(BoxCollider) {}

void BoxCollider::SetSize(const Vector3& size) {
  if (size.x < 0 || size.y < 0 || size.z < 0) {
    Log::Errorf("BoxCollider on '{}': negative size ({}, {}, {}) ignored", gameObject().name,
                size.x, size.y, size.z);
    return;
  }
  size_ = size;
  ShapeChanged();
}

std::shared_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) {
  // Bullet takes half extents, and abs keeps them positive under a mirrored scale: size 2 at scale
  // -3 gives 3.
  const Vector3 half = glm::abs(size_ * scale) * 0.5f;
  auto shape = std::make_shared<btBoxShape>(bullet::Bt(half));
  // Thin boxes (floors, walls) keep a margin smaller than themselves.
  const float smallest = std::min({half.x, half.y, half.z});
  if (smallest < 0.04f) shape->setMargin(std::max(smallest, 0.001f));
  return shape;
}

}  // namespace engine
