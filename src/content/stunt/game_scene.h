#pragma once

#include "engine/core/scene.h"

namespace content {

// The stunt scene "Game": its level controller with the HUD and every panel,
// the walking drivers with their cameras and on-foot controls, the intro
// stage, the cameras of the car entry and the vehicle camera. The level's
// track is loaded over it as its own scene.
void BuildGameScene(engine::Scene& scene);

// The scene "FirstModeLevelFinishAnim", loaded over a finished level: the
// player's car on a turntable under confetti.
void BuildFinishAnimScene(engine::Scene& scene);

}  // namespace content
