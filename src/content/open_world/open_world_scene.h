#pragma once

#include "engine/core/scene_manager.h"

namespace content {

// "OpenWorld": the city with its traffic, missions and HUD.
void BuildOpenWorldScene(engine::Scene& scene);
// The mission course scenes, loaded on top of the city.
void BuildDriftLevelScene(engine::Scene& scene);
void BuildParkingLevelScene(engine::Scene& scene);

}  // namespace content
