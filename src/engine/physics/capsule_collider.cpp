/*
 * Holds a capsule's radius, height and axis, and builds the matching Bullet shape at the object's
 * scale. Negative radii and heights are logged and ignored; accepted changes go through
 * ShapeChanged so that the shape is rebuilt.
 */
#include "engine/physics/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

TR_DEFINE_COMPONENT(CapsuleCollider) {}

void CapsuleCollider::SetRadius(float radius) {
  if (radius < 0) {
    Log::Errorf("CapsuleCollider on '{}': negative radius {} ignored", gameObject().name, radius);
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (height < 0) {
    Log::Errorf("CapsuleCollider on '{}': negative height {} ignored", gameObject().name, height);
    return;
  }
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection d) {
  direction_ = d;
  ShapeChanged();
}

std::shared_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) {
  const Vector3 s = glm::abs(scale);
  const int axis = static_cast<int>(direction_);
  const float along = s[axis];
  // The larger of the two cross axes scales the radius, since a capsule's section must stay round.
  // For Y (1) these are axes 2 and 0.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float r = radius_ * across;
  // Bullet's height leaves out the caps: height 2 and radius 0.5 give 1. A height below the
  // diameter gives 0, a plain ball.
  const float straight = std::max(0.0f, height_ * along - 2 * r);
  switch (direction_) {
    case CapsuleDirection::X:
      return std::make_shared<btCapsuleShapeX>(r, straight);
    case CapsuleDirection::Z:
      return std::make_shared<btCapsuleShapeZ>(r, straight);
    case CapsuleDirection::Y:
      break;
  }
  return std::make_shared<btCapsuleShape>(r, straight);
}

}  // namespace engine
