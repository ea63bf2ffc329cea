#pragma once

#include "engine/core/scene.h"

namespace content {

// The drawing benchmark's world: an arena of 2,000 boxes with 9 cars
// lapping a ring road through it, the camera behind the first car.
void BuildRenderBenchScene(engine::Scene& scene);

inline constexpr int kBenchBoxes = 2000;
inline constexpr int kBenchCars = 9;

}  // namespace content
