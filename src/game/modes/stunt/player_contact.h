#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

// The player's car carries the tag on its body object; its colliders may sit
// on children of it.
inline bool IsPlayerCollider(const engine::Collider& c) {
  if (c.gameObject().CompareTag("Player")) return true;
  const engine::Rigidbody* body = c.attachedRigidbody();
  return body && body->gameObject().CompareTag("Player");
}

// Per-frame turning amounts are meant for a 60 Hz display; scaling them by the
// frame time keeps the look the same at any rate.
inline float Per60HzFrame(float deltaTime) {
  return deltaTime * 60.0f;
}

}  // namespace game
