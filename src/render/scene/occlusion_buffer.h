#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bounds.h"

namespace render {

// A coarse depth picture of the big boxes in view, drawn on the CPU, so what
// lies wholly behind them (the blocks behind a street's buildings, with their
// lamps and benches) is never handed to the rasteriser. It errs one way only:
// a coarse pixel counts as covered only when a box covers all of it, and at
// the farthest depth that box has there, so nothing in sight is culled.
class OcclusionBuffer {
 public:
  static constexpr int kWidth = 160, kHeight = 90;

  // Empties the picture for a view from `eye`.
  void Begin(const engine::Matrix4& viewProjection, const engine::Vector3& eye);
  // Draws a box: the unit cube around the origin moved by `model`.
  void AddBox(const engine::Matrix4& model);
  // True when every pixel `box` could cover has a box nearer than all of it.
  bool Hidden(const engine::Bounds& box) const;
  int Occluders() const { return occluders_; }

 private:
  struct Point {
    float x, y, z;  // coarse pixels from the bottom left, and NDC depth
  };
  void AddFace(const Point (&p)[4]);

  engine::Matrix4 viewProjection_{1};
  engine::Vector3 eye_{0, 0, 0};
  std::vector<float> depth_;  // per coarse pixel: nearest box, at its farthest
  std::vector<float> cornerDepth_;
  std::vector<unsigned char> cornerInside_;
  int occluders_ = 0;
};

}  // namespace render
