#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/graphics/bounds.h"
#include "engine/physics/physics_world.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

// A shape that takes part in physics. A collider belongs to the nearest
// enabled Rigidbody at or above its object: the solid colliders of a body
// form its compound shape, its triggers follow it. A collider with no body
// above it is static; moving its object (or a parent) moves it before the
// next step.
//
// Shape settings set while the object is being built take effect when it
// wakes; set them later through the setters and the collider is rebuilt
// before the next step. A child collider's offset from its body is read when
// the body's shape is (re)built: when colliders join or leave it.
class Collider : public Component {
  TR_COMPONENT(Collider, Component)
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape in the object's local space.
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& c);
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);

  // The body this collider is part of, or null when it is static.
  Rigidbody* attachedRigidbody() const;
  // The world box around the shape (empty until the collider is in a world).
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape in the collider's own frame (centre excluded), sized for the
  // object's world scale.
  virtual std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) = 0;
  // Static triangle meshes cannot move with a body.
  virtual bool CanMoveWithBody() const { return true; }
  // Asks for the shape to be rebuilt before the next step.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  // Pose of the shape (centre applied) and the object's world scale.
  void WorldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const;
  const std::shared_ptr<btCollisionShape>& Shape();

  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  float friction_ = 0.6f;
  float bounciness_ = 0;

  PhysicsWorld* world_ = nullptr;  // while registered
  uint64_t id_ = 0;
  size_t slot_ = 0;
  size_t staticSlot_ = 0;
  bool hot_ = false;
  Rigidbody* body_ = nullptr;  // the body it is attached to
  detail::PhysicsProxy proxy_;
  std::unique_ptr<btCollisionObject> object_;  // static colliders and body triggers
  std::shared_ptr<btCollisionShape> shape_;
  Vector3 shapeScale_{0, 0, 0};
  // Where a body trigger sits in its body's frame.
  Vector3 bodyOffset_{0, 0, 0};
  Quaternion bodyRotation_{1, 0, 0, 0};
  bool inWorld_ = false;
  bool pending_ = false;
};

}  // namespace engine
