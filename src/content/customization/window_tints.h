#pragma once

#include <vector>

#include "engine/core/math.h"

namespace content {

// The six window tints, by index; entry 0 is the factory glass.
const std::vector<engine::Color>& WindowTints();

}  // namespace content
