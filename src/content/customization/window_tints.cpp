#include "content/customization/window_tints.h"

#include "engine/graphics/colors.h"

namespace content {

const std::vector<engine::Color>& WindowTints() {
  using engine::Rgb;
  static const std::vector<engine::Color> tints = {
      Rgb(40, 55, 70, 170),    // factory smoke
      Rgb(10, 10, 12, 225),    // limo black
      Rgb(30, 80, 170, 170),   // ice blue
      Rgb(30, 130, 70, 165),   // emerald
      Rgb(190, 120, 20, 165),  // amber
      Rgb(120, 40, 160, 170),  // violet
  };
  return tints;
}

}  // namespace content
