/*
 * Casts a ray from a point lookHeight above the target to the camera and, on a hit, slides the
 * camera along that ray to the near side of the surface.
 */
#include "game/modes/open_world/chase_camera_clearance.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace game {

TR_DEFINE_COMPONENT(ChaseCameraClearance) {}

void ChaseCameraClearance::LateUpdate() {
  bike::BikeCamera* cam = chase.Get();
  if (!cam || !cam->enabled() || !cam->target) return;
  engine::GameObject& bike = *cam->target;
  const engine::Vector3 eye = bike.transform.Position() + engine::Vector3{0, cam->lookHeight, 0};
  engine::Transform& camera = cam->transform();
  const engine::Vector3 toCamera = camera.Position() - eye;
  const float reach = glm::length(toCamera);
  if (reach < 0.01f) return;
  const engine::Vector3 dir = toCamera / reach;
  engine::RaycastHit hit;
  const auto* body = bike.GetComponent<engine::Rigidbody>();
  if (!engine::PhysicsWorld::Current().Raycast(eye, dir, hit, reach + margin, engine::kAllLayers,
                                               false, body))
    return;
  // With margin 0.4, a hit at 3 m leaves the camera 2.6 m out; hits nearer than 0.6 m stop at the
  // 0.2 floor, never behind the eye.
  camera.SetPosition(eye + dir * std::max(0.2f, hit.distance - margin));
}

}  // namespace game
