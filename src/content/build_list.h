#pragma once

#include <vector>

#include "engine/core/scene_manager.h"

namespace content {

// The game's scenes by build index, as the engine loads them by name or index.
std::vector<engine::BuildEntry> BuildList();

}  // namespace content
