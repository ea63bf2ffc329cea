#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

// A static triangle mesh: track pieces, ramps, terrain. It takes the mesh of
// the object's MeshRenderer unless `SetMesh` gives another. Mesh colliders
// never move with a body: one under a Rigidbody stays static, with a logged
// error (give the body box, sphere or capsule colliders instead).
class MeshCollider : public Collider {
  TR_COMPONENT(MeshCollider, Collider)
 public:
  const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);

 protected:
  std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
  bool CanMoveWithBody() const override { return false; }

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
