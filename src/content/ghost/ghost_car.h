#pragma once

#include "engine/core/engine.h"

namespace content {

// The ghost's look: every part of the car see-through and pale blue.
inline constexpr engine::Color kGhostColor{0.55f, 0.8f, 1.0f, 0.35f};

// A see-through copy of car `vehicle`'s model (car 0 for an unknown one),
// named "GhostCar": no body, no colliders, no sound, so nothing meets it.
engine::GameObject& MakeGhostCar(engine::Scene& scene, int vehicle);

// The personal-best ghost of the stunt level or circuit race the scene plays
// (each scene builder places one).
void PlaceStuntGhost(engine::Scene& scene);
void PlaceRaceGhost(engine::Scene& scene);

}  // namespace content
