#include "render/scene/occlusion_buffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace render {

namespace {

constexpr float kNothing = std::numeric_limits<float>::infinity();
// Clip w under this is at or behind the eye: such a corner cannot be placed.
constexpr float kNearestW = 1e-3f;

float Edge(float ax, float ay, float bx, float by, float px, float py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// The unit cube's corners and its faces as triangles.
constexpr std::array<engine::Vector3, 8> kCorners = {{{-0.5f, -0.5f, -0.5f},
                                                      {0.5f, -0.5f, -0.5f},
                                                      {0.5f, 0.5f, -0.5f},
                                                      {-0.5f, 0.5f, -0.5f},
                                                      {-0.5f, -0.5f, 0.5f},
                                                      {0.5f, -0.5f, 0.5f},
                                                      {0.5f, 0.5f, 0.5f},
                                                      {-0.5f, 0.5f, 0.5f}}};
// Its faces, corners in order round each, with the axis and side each faces.
struct Face {
  std::array<int, 4> corners;
  int axis;
  float side;
};
constexpr std::array<Face, 6> kFaces = {{{{0, 1, 2, 3}, 2, -1},
                                         {{4, 5, 6, 7}, 2, 1},
                                         {{0, 1, 5, 4}, 1, -1},
                                         {{3, 2, 6, 7}, 1, 1},
                                         {{0, 3, 7, 4}, 0, -1},
                                         {{1, 2, 6, 5}, 0, 1}}};

}  // namespace

void OcclusionBuffer::Begin(const engine::Matrix4& viewProjection, const engine::Vector3& eye) {
  viewProjection_ = viewProjection;
  eye_ = eye;
  depth_.assign(static_cast<size_t>(kWidth) * kHeight, kNothing);
  occluders_ = 0;
}

void OcclusionBuffer::AddBox(const engine::Matrix4& model) {
  const engine::Matrix4 toClip = viewProjection_ * model;
  std::array<Point, 8> p{};
  for (size_t i = 0; i < kCorners.size(); ++i) {
    const engine::Vector4 c = toClip * engine::Vector4(kCorners[i], 1);
    // A box reaching behind the eye would need clipping; it is simply left out.
    if (c.w < kNearestW || c.z < -c.w) return;
    p[i] = {(c.x / c.w * 0.5f + 0.5f) * kWidth, (c.y / c.w * 0.5f + 0.5f) * kHeight, c.z / c.w};
  }
  ++occluders_;
  // Only the faces turned to the eye (it lies beyond their plane, seen from
  // inside the box), and whole faces, not triangles: a pixel across a face's
  // diagonal lies wholly in neither half.
  const engine::Vector3 eye = engine::Vector3(glm::inverse(model) * engine::Vector4(eye_, 1));
  for (const Face& f : kFaces)
    if (eye[f.axis] * f.side > 0.5f)
      AddFace({p[f.corners[0]], p[f.corners[1]], p[f.corners[2]], p[f.corners[3]]});
}

void OcclusionBuffer::AddFace(const Point (&p)[4]) {
  const Point &a = p[0], &b = p[1], &c = p[2];
  float twiceArea = 0;
  for (int i = 0; i < 4; ++i) twiceArea += p[i].x * p[(i + 1) % 4].y - p[(i + 1) % 4].x * p[i].y;
  const float area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
  if (std::abs(twiceArea) < 1e-6f || std::abs(area) < 1e-6f) return;
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Point& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  const int x0 = std::max(0, static_cast<int>(std::ceil(minX)));
  const int y0 = std::max(0, static_cast<int>(std::ceil(minY)));
  const int x1 = std::min(kWidth, static_cast<int>(std::floor(maxX)));
  const int y1 = std::min(kHeight, static_cast<int>(std::floor(maxY)));
  if (x1 - x0 < 1 || y1 - y0 < 1) return;
  // A face is flat, so its depth is affine across the screen.
  const float dzdx = ((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y)) / area;
  const float dzdy = ((c.z - a.z) * (b.x - a.x) - (b.z - a.z) * (c.x - a.x)) / area;
  const int columns = x1 - x0 + 1;
  cornerInside_.assign(static_cast<size_t>(columns) * (y1 - y0 + 1), 0);
  cornerDepth_.resize(cornerInside_.size());
  const float sign = twiceArea > 0 ? 1.0f : -1.0f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
      const size_t i = static_cast<size_t>(y - y0) * columns + (x - x0);
      bool inside = true;
      for (int e = 0; e < 4 && inside; ++e) {
        const Point &from = p[e], &to = p[(e + 1) % 4];
        inside = sign * Edge(from.x, from.y, to.x, to.y, fx, fy) >= 0;
      }
      cornerInside_[i] = inside;
      cornerDepth_[i] = a.z + dzdx * (fx - a.x) + dzdy * (fy - a.y);
    }
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const size_t i = static_cast<size_t>(y - y0) * columns + (x - x0);
      const size_t up = i + static_cast<size_t>(columns);
      if (!cornerInside_[i] || !cornerInside_[i + 1] || !cornerInside_[up] ||
          !cornerInside_[up + 1])
        continue;
      // The plane's farthest point over the pixel is at one of its corners.
      const float far =
          std::max({cornerDepth_[i], cornerDepth_[i + 1], cornerDepth_[up], cornerDepth_[up + 1]});
      float& stored = depth_[static_cast<size_t>(y) * kWidth + x];
      stored = std::min(stored, far);
    }
}

bool OcclusionBuffer::Hidden(const engine::Bounds& box) const {
  if (occluders_ == 0) return false;
  float minX = kNothing, minY = kNothing, maxX = -kNothing, maxY = -kNothing, nearest = kNothing;
  const engine::Vector3 lo = box.Min(), hi = box.Max();
  for (int i = 0; i < 8; ++i) {
    const engine::Vector4 c =
        viewProjection_ *
        engine::Vector4((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z, 1);
    if (c.w < kNearestW) return false;
    const float x = (c.x / c.w * 0.5f + 0.5f) * kWidth, y = (c.y / c.w * 0.5f + 0.5f) * kHeight;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    nearest = std::min(nearest, c.z / c.w);
  }
  // Every pixel the box's outline touches, even in part.
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int x1 = std::min(kWidth, static_cast<int>(std::ceil(maxX)));
  const int y1 = std::min(kHeight, static_cast<int>(std::ceil(maxY)));
  if (x0 >= x1 || y0 >= y1) return false;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (depth_[static_cast<size_t>(y) * kWidth + x] >= nearest) return false;
  return true;
}

}  // namespace render
