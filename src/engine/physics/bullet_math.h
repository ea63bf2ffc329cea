#pragma once

// Between the engine's glm vectors and Bullet's: the one conversion the
// physics layer uses. Include only from physics sources.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/math.h"

namespace engine::bullet {

inline btVector3 Bt(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline Vector3 Gl(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion Bt(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion Gl(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform Bt(const Quaternion& rotation, const Vector3& position) {
  return btTransform(Bt(rotation), Bt(position));
}

}  // namespace engine::bullet
