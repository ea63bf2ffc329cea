#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace content {

// The "SecondMode" scene: the race controller, the current race level's
// track, the cars' templates, cameras and the race's screen.
void BuildRaceScene(engine::Scene& scene);

// The extra scenes some race levels load on top ("Level4NavMesh", ...):
// distant scenery for the level, named after the scene.
engine::SceneBuilder RaceExtraScene(std::string name);

}  // namespace content
