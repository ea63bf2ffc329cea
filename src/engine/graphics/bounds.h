#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned box by centre and half size.
struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  bool Contains(const Vector3& p) const;
  bool Intersects(const Bounds& other) const;
  void Encapsulate(const Vector3& p);
  void Encapsulate(const Bounds& other);
  // The box around this one after `m` moves, turns and scales it.
  Bounds Transformed(const Matrix4& m) const;
};

// A half line from `origin` along a unit `direction`.
struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Distance along the ray to the triangle, or a negative value when it misses.
float RayTriangle(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c);
// Distance along the ray to where it enters the box, or negative when it misses.
float RayBox(const Ray& ray, const Bounds& box);

// The six planes of a view volume, for culling what a camera cannot see.
class Frustum {
 public:
  // From a projection * view matrix whose clip depth runs -w..w (OpenGL).
  static Frustum FromMatrix(const Matrix4& viewProjection);
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vector4, 6> planes_{};
};

}  // namespace engine
