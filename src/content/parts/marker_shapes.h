#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

// Shapes that mark what a colour alone says: shown while the player has
// colour-blind markers on. Each is a child of `parent`, in its space.
namespace content {

// Two white chevrons pointing along +Z, flat at `at`, `size` across.
engine::GameObject& BoosterChevrons(engine::GameObject& parent, const engine::Vector3& at,
                                    float size);
// A post with a chequered flag, standing at `at`, `height` tall.
engine::GameObject& CheckpointFlag(engine::GameObject& parent, const engine::Vector3& at,
                                   float height);

enum class MissionIcon { Drift, Parking, Race, DayRace };
// A large icon floating at `at`: a diamond for drift, a "P" for parking, a
// flag for the night race, a triangle for the day race.
engine::GameObject& MissionIconAt(engine::GameObject& parent, MissionIcon icon,
                                  const engine::Vector3& at, float size);

}  // namespace content
