/*
 * Declares a capsule collider whose setters ask for a rebuild and whose shape is made on demand in
 * BuildShape.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

// The values are used as vector indices when BuildShape picks the scale along the axis, so they
// must stay 0, 1 and 2.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

// A capsule `height` long overall (caps included) along one local axis.
class CapsuleCollider : public Collider {
  TR_COMPONENT(CapsuleCollider, Collider)
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  CapsuleDirection direction() const { return direction_; }
  void SetDirection(CapsuleDirection d);

 protected:
  std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace engine
