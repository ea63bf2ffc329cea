/*
 * Ties a collider component to the physics world: enabling registers it, disabling or destroying
 * it unregisters it, and the setters store a value and mark what has to be updated. Shape() builds
 * through the derived class's BuildShape and keeps the result until a setter or a new world scale
 * makes it stale.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/rigidbody.h"

namespace engine {

TR_DEFINE_COMPONENT(Collider) {
  ops.Add("SetIsTrigger", &Collider::SetIsTrigger);
}

Collider::Collider() = default;

Collider::~Collider() {
  // A collider destroyed while still registered would leave the world with a dangling pointer.
  if (world_) world_->Unregister(*this);
}

void Collider::OnEnable() {
  PhysicsWorld::Current().Register(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (world_) world_->MarkDirty(*this);
}

void Collider::SetCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

void Collider::SetFriction(float f) {
  friction_ = f < 0 ? 0 : f;
  if (object_) object_->setFriction(friction_);
  // A body's solid colliders share its compound shape, so the body itself is marked. This relies
  // on body_ being set only while world_ is.
  if (body_) world_->MarkDirty(*body_);
}

void Collider::SetBounciness(float b) {
  bounciness_ = Clamp01(b);
  if (object_) object_->setRestitution(bounciness_);
  if (body_) world_->MarkDirty(*body_);
}

void Collider::ShapeChanged() {
  shapeScale_ = {0, 0, 0};  // forces a rebuild
  if (world_) world_->MarkDirty(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return body_;
}

Bounds Collider::bounds() const {
  if (!shape_ || !world_) return {};
  Vector3 p, s;
  Quaternion q;
  WorldPose(p, q, s);
  const btTransform t = bullet::Bt(q, p);
  btVector3 mn, mx;
  shape_->getAabb(t, mn, mx);
  return Bounds::FromMinMax(bullet::Gl(mn), bullet::Gl(mx));
}

void Collider::WorldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const {
  const Transform& t = gameObject().transform;
  // With no parent the local values are the world values. Centre (0, 1, 0) at scale 2, unrotated,
  // on an object at height 3 ends up at height 5.
  if (!t.Parent()) {
    rotation = t.localRotation;
    scale = t.localScale;
    position = t.localPosition + rotation * (center_ * scale);
    return;
  }
  rotation = t.Rotation();
  scale = t.LossyScale();
  position = t.TransformPoint(center_);
}

const std::shared_ptr<btCollisionShape>& Collider::Shape() {
  Vector3 p, s;
  Quaternion q;
  WorldPose(p, q, s);
  // A null result from BuildShape is not kept as an answer: the next call tries again.
  if (!shape_ || s != shapeScale_) {
    shape_ = BuildShape(s);
    shapeScale_ = s;
  }
  return shape_;
}

}  // namespace engine
