#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/render_settings.h"

namespace render {

// The gradient sky as a grid over the view. A software rasteriser pays for
// every triangle in every tile it touches, so the grid is coarse: rows on
// whole 16-pixel lines (no pixel blocks split between rows), a few columns
// for the gradient's bend across a wide view. Most cells take the colour
// worked out at their corners; the few where that would show (the narrow
// band under the horizon, a rolled view) work it out at every pixel, and
// cells wholly in the flat ground colour are left to the clear.
class SkyGrid {
 public:
  static constexpr int kColumns = 8;
  static constexpr int kRowPixels = 16;

  // Lays the corners out for a view `height` pixels tall; true when they
  // changed and need uploading again.
  bool Layout(int height);
  // Clip-space corners, row by row from the bottom, kColumns + 1 to a row.
  const std::vector<engine::Vector2>& Corners() const { return corners_; }

  // Sorts the cells for a view whose direction through clip point (x, y) is
  // forward + x right + y up.
  void Sort(const engine::RenderSettings::SkyColors& sky, const engine::Vector3& forward,
            const engine::Vector3& right, const engine::Vector3& up);
  // Triangles of the cells drawn from their corners' colours, and of those
  // drawn per pixel.
  const std::vector<uint32_t>& Interpolated() const { return interpolated_; }
  const std::vector<uint32_t>& PerPixel() const { return perPixel_; }

 private:
  engine::Vector3 Direction(float x, float y) const;
  bool InterpolatesWell(int column, int row) const;

  int height_ = 0;
  int rows_ = 0;
  std::vector<engine::Vector2> corners_;
  // Per corner, for the last Sort.
  std::vector<uint8_t> ground_;
  std::vector<engine::Color> colours_;
  engine::RenderSettings::SkyColors sky_{};
  engine::Vector3 forward_{}, right_{}, up_{};
  std::vector<uint32_t> interpolated_, perPixel_;
};

}  // namespace render
