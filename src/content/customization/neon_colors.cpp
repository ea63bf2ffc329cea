#include "content/customization/neon_colors.h"

#include "engine/graphics/colors.h"

namespace content {

const std::vector<engine::Color>& NeonColors() {
  using engine::Rgb;
  static const std::vector<engine::Color> colors = {
      Rgb(0, 170, 255),    // electric blue
      Rgb(255, 30, 40),    // red
      Rgb(30, 255, 80),    // green
      Rgb(170, 40, 255),   // purple
      Rgb(255, 220, 0),    // yellow
      Rgb(0, 255, 230),    // cyan
      Rgb(255, 60, 190),   // pink
      Rgb(255, 120, 0),    // orange
      Rgb(170, 255, 0),    // lime
      Rgb(90, 60, 255),    // indigo
      Rgb(245, 245, 255),  // white, and the no-glow colour at alpha 0
  };
  return colors;
}

}  // namespace content
