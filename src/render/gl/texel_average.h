#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace render {

// The mean colour of a picture and how far its texels stray from it: a
// picture of faint noise can be drawn as its mean where sampling it costs
// too much.
struct TexelAverage {
  engine::Vector4 mean{1, 1, 1, 1};  // 0..1 per channel
  float spread = 0;  // of the most varied channel: its root mean square off the mean, 0..1

  // Over `width` x `height` RGBA8 texels; nothing for an empty picture.
  static std::optional<TexelAverage> Of(const uint8_t* rgba, int width, int height);
  // Faint enough that its mean stands for it.
  bool Plain() const { return spread < kPlainSpread; }

  // The road's asphalt and the soft grain of concrete or sand sit under it;
  // grass, whose blotches read as a lawn, and window checkers and stripes
  // above.
  static constexpr float kPlainSpread = 0.045f;
};

}  // namespace render
