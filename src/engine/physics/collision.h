#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch. The normal points from the other
// collider toward this one, the way this one is pushed out.
struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
  float separation = 0;  // negative while they overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a collision event tells the components of one side about the other.
// It lives for the call only: copy what you need.
struct Collision {
  Collider* collider = nullptr;    // the other side's collider that touched
  Rigidbody* rigidbody = nullptr;  // the other side's body, or null
  // The other side's body object, or its collider's object when it has none.
  GameObject* gameObject = nullptr;
  // This side's velocity minus the other's at the first contact, taken
  // before the step resolved the hit.
  Vector3 relativeVelocity{0, 0, 0};
  std::span<const ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // A checked index: out of range logs an error and gives an empty point.
  ContactPoint GetContact(int index) const;
};

}  // namespace engine
