/*
 * Places the game's frame in a window and maps window points into it. Sizes below 1 count as 1, so
 * a minimised window still gives a usable frame.
 */
#include "render/frontend/frame_layout.h"

#include <algorithm>
#include <cmath>

namespace render {

PixelRect FrameIn(int windowWidth, int windowHeight, bool portrait) {
  windowWidth = std::max(windowWidth, 1);
  windowHeight = std::max(windowHeight, 1);
  if (!portrait) return {0, 0, windowWidth, windowHeight};
  int h = windowHeight;
  // Height leads first: a 1920x1080 window gives a 608x1080 frame at x = 656. Where that is too
  // wide, width leads instead.
  int w = static_cast<int>(std::lround(h * 9.0 / 16.0));
  if (w > windowWidth) {
    w = windowWidth;
    h = static_cast<int>(std::lround(w * 16.0 / 9.0));
  }
  return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

bool WindowToFrame(const PixelRect& frame, int windowHeight, float wx, float wy, float& fx,
                   float& fy) {
  fx = wx - static_cast<float>(frame.x);
  // Window y grows downwards and frame y upwards, hence the flip.
  fy = static_cast<float>(windowHeight) - wy - static_cast<float>(frame.y);
  return fx >= 0 && fy >= 0 && fx < static_cast<float>(frame.width) &&
         fy < static_cast<float>(frame.height);
}

}  // namespace render
