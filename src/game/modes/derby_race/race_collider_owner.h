#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

// The car a collider belongs to: the object of its rigid body (a car's
// colliders sit on child objects), else the collider's own object.
inline engine::GameObject& RaceColliderOwner(engine::Collider& collider) {
  if (engine::Rigidbody* body = collider.attachedRigidbody()) return body->gameObject();
  return collider.gameObject();
}

// Tag tests look at the collider's object and at its car.
inline bool RaceColliderTagged(engine::Collider& collider, std::string_view tag) {
  return collider.gameObject().CompareTag(tag) || RaceColliderOwner(collider).CompareTag(tag);
}

}  // namespace game
