/*
 * Forwards static calls to the current physics world. The world is looked up on every call, so
 * nothing here holds state or a pointer that could outlive the world, and the rules on ranges and
 * layers are the world's own.
 */
#include "engine/physics/physics.h"

namespace engine {

Vector3 Physics::gravity() {
  return PhysicsWorld::Current().gravity();
}

void Physics::SetGravity(const Vector3& g) {
  PhysicsWorld::Current().SetGravity(g);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, bool hitTriggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, hit, maxDistance, layerMask,
                                         hitTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask) {
  // This overload answers yes or no and drops the hit details. Passing `hit` selects the longer
  // overload, whose hitTriggers is left at its default of false, so triggers are not asked for.
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           bool hitTriggers) {
  return PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask,
                                            hitTriggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b);
}

}  // namespace engine
