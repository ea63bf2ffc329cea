#pragma once

#include "engine/core/scene.h"

namespace content {

// "CarFreeMode": the garage car on an open park of ramps, a loop and a skid
// pad, with its controller, camera, driving buttons and pause menu.
void BuildCarFreeModeScene(engine::Scene& scene);

}  // namespace content
