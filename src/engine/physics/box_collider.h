#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box of `size` (object space) around the collider's centre.
class BoxCollider : public Collider {
  TR_COMPONENT(BoxCollider, Collider)
 public:
  Vector3 size() const { return size_; }
  void SetSize(const Vector3& size);

 protected:
  std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
