#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/graphics/colors.h"

namespace content::open_world {

// Street furniture the car breaks: the zone tags the car's script reacts to.
inline constexpr const char* kFurnitureTags[] = {"Bench", "BusStop", "BoxExplode", "Chair",
                                                 "Table"};

// One piece of furniture on each side of a block's sidewalk.
void BuildStreetFurniture(engine::GameObject& block, char kind, int& counter);
// A piece of furniture of that tag at a place (a trigger with its look).
engine::GameObject& BuildFurniture(engine::GameObject& parent, const std::string& tag,
                                   const engine::Vector3& at, float yaw);
// The avenue of coloured arches whose zones tint the sun.
void BuildLightAvenue(engine::GameObject& city);
// A mission marker: the trigger zone of that name under a beam seen from afar.
engine::GameObject& MarkerAt(engine::GameObject& parent, const std::string& zoneName,
                             const engine::Color& colour, const engine::Vector3& at);

// The broken versions of the furniture, whose pieces fly.
struct BrokenProps {
  engine::Prefab box, chairs, table, busStop, bench;
};
BrokenProps MakeBrokenProps();

// The tints of the light zones, by index.
std::array<engine::Color, 8> LightTints();

}  // namespace content::open_world
