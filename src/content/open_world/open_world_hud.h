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
// The city's mini-map and its legend on a canvas, `top` units below the
// screen's top-left corner, following `player` (the open world's car when null).
void BuildCityMiniMap(engine::GameObject& canvas, const CityParts& city, engine::GameObject* player,
                      float top);

}  // namespace content::open_world
