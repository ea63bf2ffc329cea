#pragma once

#include "engine/core/scene.h"

namespace content {

// A small scene to try the runtime with before the game's own scenes exist.
void BuildDemoScene(engine::Scene& scene);

}  // namespace content
