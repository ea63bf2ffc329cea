#pragma once

#include "content/open_world/city_plan.h"
#include "engine/core/engine.h"

namespace game {
class GameManagerOpenWorld;
}

namespace content::open_world {

// The HUD, the driving buttons, the mini-map and every panel of the city,
// wired to the controller's fields and operations.
void BuildOpenWorldHud(engine::Scene& scene, game::GameManagerOpenWorld& gm, const CityParts& city);

}  // namespace content::open_world
