#pragma once

#define GLM_FORCE_RADIANS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Y is up, Z is forward, X is right, as the game's level data is laid out.
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kRight{1, 0, 0};

// Rotation from Euler angles in degrees, applied Z, then X, then Y.
inline Quaternion Euler(float xDeg, float yDeg, float zDeg) {
  const Quaternion qy = glm::angleAxis(glm::radians(yDeg), kUp);
  const Quaternion qx = glm::angleAxis(glm::radians(xDeg), kRight);
  const Quaternion qz = glm::angleAxis(glm::radians(zDeg), kForward);
  return qy * qx * qz;
}
inline Quaternion Euler(const Vector3& deg) {
  return Euler(deg.x, deg.y, deg.z);
}

inline float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float MoveTowards(float current, float target, float maxDelta) {
  if (target - current > maxDelta) return current + maxDelta;
  if (current - target > maxDelta) return current - maxDelta;
  return target;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

}  // namespace engine
