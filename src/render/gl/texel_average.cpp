/*
 * Takes the mean of each RGBA channel, then the largest root mean square distance from it. The
 * spread needs the finished mean, hence two passes over the texels. One black and one white opaque
 * texel give a colour mean of 0.5 and a spread of 0.5.
 */
#include "render/gl/texel_average.h"

#include <algorithm>
#include <cmath>

namespace render {

std::optional<TexelAverage> TexelAverage::Of(const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return std::nullopt;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  double sum[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < count; ++i)
    for (size_t c = 0; c < 4; ++c) sum[c] += rgba[i * 4 + c];
  TexelAverage a;
  const double n = static_cast<double>(count);
  for (int c = 0; c < 4; ++c) a.mean[c] = static_cast<float>(sum[c] / n / 255.0);
  for (size_t c = 0; c < 4; ++c) {
    double squares = 0;
    for (size_t i = 0; i < count; ++i) {
      const double d = rgba[i * 4 + c] / 255.0 - a.mean[static_cast<int>(c)];
      squares += d * d;
    }
    // The most varied channel, so a change of hue or of cover counts too.
    a.spread = std::max(a.spread, static_cast<float>(std::sqrt(squares / n)));
  }
  return a;
}

}  // namespace render
