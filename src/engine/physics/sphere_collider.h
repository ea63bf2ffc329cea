#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A ball of `radius` around the collider's centre, scaled by the largest axis.
class SphereCollider : public Collider {
  TR_COMPONENT(SphereCollider, Collider)
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
