#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Static access to the running engine's physics, as game code expects.
class Physics {
 public:
  static Vector3 gravity();
  static void SetGravity(const Vector3& g);

  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfiniteDistance, int layerMask = kAllLayers,
                      bool hitTriggers = false);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = kInfiniteDistance, int layerMask = kAllLayers);
  // Every collider overlapping the box; an axis-aligned one unless rotated.
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = {1, 0, 0, 0},
                                           int layerMask = kAllLayers, bool hitTriggers = false);

  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace engine
