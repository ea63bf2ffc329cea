/*
 * Builds a static collision shape from a triangle mesh. The triangle tree comes from the physics
 * world, and a light wrapper adds this collider's own scale.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/bullet_math.h"

namespace engine {
namespace {
// A per-collider scale over a triangle tree that many colliders share.
struct ScaledMeshShape : btScaledBvhTriangleMeshShape {
  // The base is initialised before `shared`, so tree.get() is read before the pointer is moved
  // away.
  ScaledMeshShape(std::shared_ptr<btCollisionShape> tree, const btVector3& scale)
      : btScaledBvhTriangleMeshShape(static_cast<btBvhTriangleMeshShape*>(tree.get()), scale),
        shared(std::move(tree)) {}
  // Bullet's base class keeps a bare pointer to the tree; this reference keeps the tree alive as
  // long as the wrapper.
  std::shared_ptr<btCollisionShape> shared;
};
}  // namespace

TR_DEFINE_COMPONENT(MeshCollider) {}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

std::shared_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) {
  std::shared_ptr<const Mesh> mesh = mesh_;
  // The renderer's mesh is not stored in mesh_, so a later rebuild picks up whatever mesh the
  // renderer has then.
  if (!mesh)
    if (auto* renderer = GetComponent<MeshRenderer>()) mesh = renderer->mesh;
  if (!mesh) {
    Log::Errorf("MeshCollider on '{}': no mesh to collide with", gameObject().name);
    return nullptr;
  }
  std::shared_ptr<btCollisionShape> shared = PhysicsWorld::Current().MeshShape(mesh);
  if (!shared) return nullptr;
  return std::make_shared<ScaledMeshShape>(std::move(shared), bullet::Bt(scale));
}

}  // namespace engine
