#pragma once

#include <vector>

#include "engine/core/math.h"

namespace content {

// Entry 10 is a colour of its own and also the no-glow colour (shown with
// alpha 0 on a car that owns no neon).
inline constexpr int kNeonNoGlowEntry = 10;

// The eleven neon colours, by index.
const std::vector<engine::Color>& NeonColors();

}  // namespace content
