#pragma once

#include "engine/core/scene.h"

namespace content {

// A test track to try the game on before its own scenes exist: a ground with
// a road loop, ramps, a loop and rings, a car to drive and a panel with a
// working button.
void BuildDemoScene(engine::Scene& scene);

// A camera that follows the car from behind, the sun and a clear, lightly
// fogged sky: the look every demo scene shares.
void AddFollowCameraAndSun(engine::Scene& scene, engine::GameObject& car);

// The demo's named objects, for tests.
inline constexpr const char* kDemoCar = "DemoCar";
inline constexpr const char* kDemoCamera = "Main Camera";

}  // namespace content
