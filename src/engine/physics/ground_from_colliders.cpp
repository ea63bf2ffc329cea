/*
 * Installs a downward ray against the colliders as the graphics layer's ground query while the
 * component is enabled, and clears the query when it is disabled.
 */
#include "engine/physics/ground_from_colliders.h"

#include "engine/core/game_object.h"
#include "engine/graphics/graphics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

TR_DEFINE_COMPONENT(GroundFromColliders) {}

void GroundFromColliders::OnEnable() {
  // The lambda captures nothing, so it keeps no pointer to this component or to a world; the world
  // is looked up at each query, and having none counts as no ground.
  Graphics::Current().groundQuery = [](const Vector3& from, float maxDrop,
                                       const GameObject* ignoreRoot) -> std::optional<GroundHit> {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (!world) return std::nullopt;
    const Rigidbody* skip = ignoreRoot ? ignoreRoot->GetComponent<Rigidbody>() : nullptr;
    RaycastHit hit;
    if (!world->Raycast(from, {0, -1, 0}, hit, maxDrop, kAllLayers, false, skip))
      return std::nullopt;
    return GroundHit{hit.point, hit.normal, hit.distance};
  };
}

void GroundFromColliders::OnDisable() {
  Graphics::Current().groundQuery = nullptr;
}

}  // namespace engine
