#pragma once

#include "render/scene/scene_renderer.h"

namespace render {

// Where the game's frame sits in a window: all of it in landscape; in
// portrait the largest 9:16 frame, centred, with dark bars either side.
PixelRect FrameIn(int windowWidth, int windowHeight, bool portrait);

// A window point (pixels from the top-left, as SDL reports the mouse) in
// frame pixels from the frame's bottom-left corner; false when outside it.
bool WindowToFrame(const PixelRect& frame, int windowHeight, float wx, float wy, float& fx,
                   float& fy);

}  // namespace render
