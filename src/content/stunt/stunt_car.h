#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace content {

// The cars of the stunt scene, by vehicle index: each garage car on its
// wheels with the stunt car's parts (guide arrow, open door, seated and
// door-opening drivers per character, nitro flames, light trail, the place
// the driver steps out to) and the player's input.
std::vector<engine::Prefab> StuntCarTemplates();

}  // namespace content
