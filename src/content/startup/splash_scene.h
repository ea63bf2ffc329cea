#pragma once

#include "engine/core/scene.h"

namespace content {

// The plain start-up sequence: a splash with a loading bar and the
// advertising object. The game starts with the consent sequence instead;
// this one stays ready for builds without a consent screen.
void BuildSplashScene(engine::Scene& scene);

}  // namespace content
