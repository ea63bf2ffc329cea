#pragma once

#include "engine/core/scene.h"

namespace content {

// "BikeMode": every bike level (the controller shows the saved one), its
// bike, the chase camera, the driving buttons and the level's panels.
void BuildBikeModeScene(engine::Scene& scene);
// "BikeFreeMode": a free-ride park with jumps, planks, a see-saw and the
// "MoveToCity" zone at its far end.
void BuildBikeFreeModeScene(engine::Scene& scene);

}  // namespace content
