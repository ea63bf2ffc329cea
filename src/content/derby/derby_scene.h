#pragma once

#include "engine/core/scene.h"

namespace content {

// The "DerbyMode" scene: the controller, every derby level from its file,
// the car templates, the arena camera and light, and the HUD with its panels.
void BuildDerbyScene(engine::Scene& scene);

}  // namespace content
