/*
 * Geometry tests on axis-aligned boxes, rays, triangles and view volumes. A box is kept as centre
 * and half size, so containment and overlap become per-axis distance comparisons, while growing it
 * goes through its min and max corners. Ray tests return a distance, negative for a miss. A
 * Frustum is built from a matrix and then asked about boxes.
 */
#include "engine/graphics/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool Bounds::Contains(const Vector3& p) const {
  const Vector3 d = glm::abs(p - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 d = glm::abs(other.center - center);
  // Boxes overlap when, on every axis, their centres are no farther apart than both half sizes
  // together; touching faces count.
  const Vector3 reach = extents + other.extents;
  return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

void Bounds::Encapsulate(const Vector3& p) {
  *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& m) const {
  // Arvo's method: the new half size is the absolute matrix applied to the old one.
  const Vector3 c = Vector3(m * Vector4(center, 1.0f));
  Vector3 e{0, 0, 0};
  // glm indexes m[col][row]. A quarter turn about Y takes half sizes {1, 2, 3} to {3, 2, 1};
  // without the absolute values one could come out negative.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) e[row] += std::abs(m[col][row]) * extents[col];
  return {c, e};
}

float RayTriangle(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c) {
  // Moller-Trumbore, both faces.
  const Vector3 e1 = b - a;
  const Vector3 e2 = c - a;
  const Vector3 p = glm::cross(ray.direction, e2);
  const float det = glm::dot(e1, p);
  // Near zero means the ray runs parallel to the triangle's plane or the triangle has no area.
  if (std::abs(det) < 1e-9f) return -1.0f;
  const float inv = 1.0f / det;
  const Vector3 s = ray.origin - a;
  const float u = glm::dot(s, p) * inv;
  if (u < 0.0f || u > 1.0f) return -1.0f;
  const Vector3 q = glm::cross(s, e1);
  const float v = glm::dot(ray.direction, q) * inv;
  if (v < 0.0f || u + v > 1.0f) return -1.0f;
  // Negative when the triangle lies behind the origin, which callers read as a miss.
  return glm::dot(e2, q) * inv;
}

float RayBox(const Ray& ray, const Bounds& box) {
  // Starting at 0 leaves out what is behind the origin, so a ray that starts inside the box
  // returns 0.
  float tmin = 0.0f;
  float tmax = std::numeric_limits<float>::max();
  const Vector3 lo = box.Min();
  const Vector3 hi = box.Max();
  for (int i = 0; i < 3; ++i) {
    if (std::abs(ray.direction[i]) < 1e-12f) {
      // A ray parallel to these two faces never crosses them, so it misses unless it starts
      // between them.
      if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return -1.0f;
      continue;
    }
    const float inv = 1.0f / ray.direction[i];
    float t0 = (lo[i] - ray.origin[i]) * inv;
    float t1 = (hi[i] - ray.origin[i]) * inv;
    if (t0 > t1) std::swap(t0, t1);
    tmin = std::max(tmin, t0);
    tmax = std::min(tmax, t1);
    if (tmin > tmax) return -1.0f;
  }
  return tmin;
}

Frustum Frustum::FromMatrix(const Matrix4& m) {
  // Gribb-Hartmann: planes are sums and differences of the matrix rows.
  const Vector4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const Vector4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const Vector4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const Vector4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
  Frustum f;
  // The normals point inward: x >= -w in clip space becomes dot(r3 + r0, point) >= 0.
  f.planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (Vector4& p : f.planes_) {
    const float len = glm::length(Vector3(p));
    if (len > 0) p /= len;
  }
  return f;
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const Vector4& p : planes_) {
    const Vector3 n{p};
    const float reach = glm::dot(glm::abs(n), box.extents);
    // `reach` is the box's half width along the normal. Lying wholly outside one plane rejects the
    // box, but one near a corner can pass while still outside, so true means "may be visible".
    if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
