/*
 * Follows a vehicle from behind and above, turning after it with a damped yaw. LateUpdate sets the
 * field of view, eases the framing toward the car's size if asked, then places the camera. The
 * first placement after a new target snaps; later ones blend. Place relies on its callers having
 * checked the target.
 */
#include "kits/vehicle/vehicle_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/comfort_settings.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/vehicle_settings.h"

namespace vehicle {

using engine::Vector3;

TR_DEFINE_COMPONENT(VehicleCamera) {
  ops.Add("SetTarget", &VehicleCamera::SetTarget);
  ops.Add("SetFollowing", &VehicleCamera::SetFollowing);
  ops.Add("SetAutoFocus", &VehicleCamera::SetAutoFocus);
  ops.Add("ApplyTemplate", &VehicleCamera::ApplyTemplate);
  ops.Add("Snap", &VehicleCamera::Snap);
}

VehicleCamera::VehicleCamera() {
  if (engine::Engine::HasCurrent()) ApplyTemplate();
}

void VehicleCamera::ApplyTemplate() {
  const VehicleCameraTemplate& t = VehicleSettings::Current().cameraTemplate;
  distance = t.distance;
  height = t.height;
  pitch = t.pitch;
  rotationDamping = t.rotationDamping;
  minFieldOfView = t.minFieldOfView;
  maxFieldOfView = t.maxFieldOfView;
  autoFocus = t.autoFocus;
}

void VehicleCamera::SetTarget(engine::GameObject* car) {
  target = car;
  // Makes the next following LateUpdate snap to the new target instead of swinging over from the
  // old one.
  placed_ = false;
}

float VehicleCamera::TargetSpeed() const {
  const engine::GameObject* g = target.Get();
  if (!g) return 0;
  const auto* rb = g->GetComponent<engine::Rigidbody>();
  // Metres per second to km/h, the unit that ApplyFieldOfView divides by 200.
  return rb ? glm::length(rb->velocity()) * 3.6f : 0;
}

void VehicleCamera::Snap() {
  if (!target) return;
  const Vector3 f = target->transform.Forward();
  yaw_ = glm::degrees(std::atan2(f.x, f.z));
  Place(1);
  placed_ = true;
}

void VehicleCamera::Place(float yawBlend) {
  const engine::Transform& t = target->transform;
  const Vector3 f = t.Forward();
  // A car pointing almost straight up or down has no usable heading, so the last yaw stays.
  if (std::abs(f.x) + std::abs(f.z) > 1e-4f) {
    const float wantYaw = glm::degrees(std::atan2(f.x, f.z));
    float delta = std::fmod(wantYaw - yaw_ + 540.0f, 360.0f) - 180.0f;
    yaw_ += delta * yawBlend;
  }
  const engine::Quaternion heading = engine::Euler(0, yaw_, 0);
  const Vector3 focus = t.Position();
  const float back = distance * engine::ComfortSettings::Current().cameraDistance;
  // Only yaw turns the offset, so the car's pitch and roll don't tip the camera. Shake moves the
  // position but not the aim.
  transform().SetPosition(focus + heading * Vector3{0, 0, -back} + Vector3{0, height, 0} +
                          shakeOffset);
  transform().SetRotation(engine::Euler(pitch, yaw_, 0));
}

void VehicleCamera::LateUpdate() {
  // Comes before the early return so the player's field of view applies even with no target.
  ApplyFieldOfView();
  if (!following || !target) return;
  if (autoFocus) {
    // Fit the framing to the car's size.
    engine::Bounds b;
    bool any = false;
    for (const engine::Ref<engine::Collider>& ref : FocusColliders()) {
      const engine::Collider* c = ref.Get();
      // Triggers are left out, as their volumes would inflate the size.
      if (!c || c->isTrigger()) continue;
      const engine::Bounds cb = c->bounds();
      if (any)
        b.Encapsulate(cb);
      else
        b = cb;
      any = true;
    }
    if (any) {
      const float size = glm::length(b.Size());
      // Closes 4% of the gap in a 0.02 s frame. A box of 2 x 1 x 2 has diagonal 3, so distance
      // heads for 3.6 and height for 1.7.
      const float k = engine::Clamp01(engine::Time::deltaTime() * 2);
      distance += (size * 1.2f - distance) * k;
      height += (b.Size().y * 1.1f + 0.6f - height) * k;
    }
  }
  if (!placed_) {
    Snap();
  } else {
    const float dt = engine::Time::deltaTime();
    // The exponential makes turning independent of frame rate: two half frames leave the same
    // remainder as one whole. Zero damping keeps the yaw fixed.
    Place(rotationDamping <= 0 ? 0 : engine::Clamp01(1.0f - std::exp(-rotationDamping * dt)));
  }
}

// Searches the children again only when the hierarchy version or the target changes, sparing a
// search per frame.
const std::vector<engine::Ref<engine::Collider>>& VehicleCamera::FocusColliders() {
  const uint64_t version = engine::GameObject::HierarchyVersion();
  if (focusVersion_ != version || focusOf_ != target) {
    focusVersion_ = version;
    focusOf_ = target;
    focus_.clear();
    if (target)
      for (engine::Collider* c : target->GetComponentsInChildren<engine::Collider>())
        focus_.emplace_back(c);
  }
  return focus_;
}

// The player's field of view at rest; speed widens it by the camera's own span.
void VehicleCamera::ApplyFieldOfView() {
  auto* cam = GetComponent<engine::Camera>();
  if (!cam) return;
  // With a span of 60 to 80, 100 km/h adds 10 degrees to the player's setting, and 200 or more
  // adds 20.
  const float k = engine::Clamp01(TargetSpeed() / 200.0f);
  cam->fieldOfView = engine::ComfortSettings::Current().fieldOfView +
                     std::max(0.0f, maxFieldOfView - minFieldOfView) * k;
}

}  // namespace vehicle
