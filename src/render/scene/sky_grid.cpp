/*
 * Splits the view into cells and decides how each one gets its sky colour. Layout places the
 * corners and must run before Sort, which sizes its per-corner data and builds its indices from
 * them. Sort keeps the sky and view, colours the corners, then puts each cell's triangles in one
 * of two lists or drops them; InterpolatesWell makes that choice from the kept state.
 */
#include "render/scene/sky_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/render_settings.h"

namespace render {

namespace {
// Off by more than this somewhere in a cell, its corners' colours will not do.
constexpr float kLargestError = 2.0f / 255;

// Takes the worst channel, not a sum, and ignores alpha.
float Difference(const engine::Color& a, const engine::Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

engine::Color Blend(const engine::Color& origin, const engine::Color& alongU, float u,
                    const engine::Color& alongV, float v) {
  return {origin.r + u * alongU.r + v * alongV.r, origin.g + u * alongU.g + v * alongV.g,
          origin.b + u * alongU.b + v * alongV.b, 1};
}

engine::Color Minus(const engine::Color& a, const engine::Color& b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, 0};
}
}  // namespace

bool SkyGrid::Layout(int height) {
  height = std::max(height, 1);
  if (height == height_) return false;
  height_ = height;
  // Rounds up so a partial row still reaches the top: height 1080 gives 1095 / 16 = 68 rows, the
  // last cut from 1088 to 1080 and so 8 pixels tall.
  rows_ = (height + kRowPixels - 1) / kRowPixels;
  corners_.clear();
  for (int r = 0; r <= rows_; ++r) {
    const float y = -1.0f + 2.0f * static_cast<float>(std::min(r * kRowPixels, height)) /
                                static_cast<float>(height);
    for (int c = 0; c <= kColumns; ++c)
      corners_.push_back({-1.0f + 2.0f * static_cast<float>(c) / kColumns, y});
  }
  return true;
}

engine::Vector3 SkyGrid::Direction(float x, float y) const {
  return forward_ + x * right_ + y * up_;
}

void SkyGrid::Sort(const engine::RenderSettings::SkyColors& sky, const engine::Vector3& forward,
                   const engine::Vector3& right, const engine::Vector3& up) {
  sky_ = sky;
  forward_ = forward;
  right_ = right;
  up_ = up;
  ground_.resize(corners_.size());
  colours_.resize(corners_.size());
  for (size_t i = 0; i < corners_.size(); ++i) {
    const engine::Vector3 d = Direction(corners_[i].x, corners_[i].y);
    const float length = glm::length(d);
    // Scaling the limit by the length avoids normalising d; a zero direction counts as not ground.
    ground_[i] = length > 0 && d.y < -engine::RenderSettings::kSkyGroundDepth * length;
    colours_[i] = sky.Along(d);
  }
  interpolated_.clear();
  perPixel_.clear();
  const auto at = [](int c, int r) { return static_cast<uint32_t>(r * (kColumns + 1) + c); };
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // With 9 corners to a row, the first cell has a = 0, b = 9, e = 10, f = 1. The diagonal a-e
      // must match the one InterpolatesWell assumes.
      const uint32_t a = at(c, r), b = at(c, r + 1), e = at(c + 1, r + 1), f = at(c + 1, r);
      // The ground-coloured directions form a convex cone, so a cell whose
      // four corners lie in it lies in it whole.
      if (ground_[a] && ground_[b] && ground_[e] && ground_[f]) continue;
      auto& list = InterpolatesWell(c, r) ? interpolated_ : perPixel_;
      list.insert(list.end(), {a, b, e, a, e, f});
    }
}

// Compares the true colour with the two triangles' interpolation at points
// spread over the cell.
bool SkyGrid::InterpolatesWell(int column, int row) const {
  const auto at = [](int c, int r) {
    return static_cast<size_t>(r) * (kColumns + 1) + static_cast<size_t>(c);
  };
  const engine::Color& ca = colours_[at(column, row)];
  const engine::Color& cb = colours_[at(column, row + 1)];
  const engine::Color& ce = colours_[at(column + 1, row + 1)];
  const engine::Color& cf = colours_[at(column + 1, row)];
  const engine::Vector2 low = corners_[at(column, row)];
  const engine::Vector2 high = corners_[at(column + 1, row + 1)];
  // The corners agree by construction, so only nine inner points are tried. Where u equals v both
  // triangles give the same colour.
  for (float u : {0.25f, 0.5f, 0.75f})
    for (float v : {0.25f, 0.5f, 0.75f}) {
      // Triangle a-b-e above the diagonal a-e, a-e-f below it.
      const engine::Color drawn = v >= u ? Blend(ca, Minus(ce, cb), u, Minus(cb, ca), v)
                                         : Blend(ca, Minus(cf, ca), u, Minus(ce, cf), v);
      const engine::Color truth =
          sky_.Along(Direction(low.x + u * (high.x - low.x), low.y + v * (high.y - low.y)));
      if (Difference(drawn, truth) > kLargestError) return false;
    }
  return true;
}

}  // namespace render
