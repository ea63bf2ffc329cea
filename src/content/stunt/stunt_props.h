#pragma once

#include <set>
#include <string>

#include "content/levels/level_builder.h"

namespace content {

// The track hazards and moving props a stunt level file can place, each by
// its component's name ("pendulum", "MovingHelicopters", "Rocket1", ...),
// tuned by the prop's params.
void AddStuntProps(std::map<std::string, levels::PropFactory, std::less<>>& factories);
void AddStuntPropNames(std::set<std::string, std::less<>>& components);

// The police helicopter of the "Game" scene: it flies over the car from the
// moment the scene shows it.
void BuildPoliceHelicopter(engine::GameObject& object);

}  // namespace content
