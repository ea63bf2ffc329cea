#pragma once

#include "engine/core/scene.h"

namespace content {

// Build index 0: the consent start-up sequence with its consent screen, the
// ads platform's consent form, the privacy dialogue, the analytics object and
// the advertising object.
void BuildStartupScene(engine::Scene& scene);

}  // namespace content
