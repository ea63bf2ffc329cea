#pragma once

#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace game {
class BikeTrickInput;
class GameManagerSceneDayBike;
class TouchButtons;
}  // namespace game

namespace content {

// "BikeMode": every bike level (the controller shows the saved one), its
// bike, the chase camera, the driving buttons and the level's panels.
void BuildBikeModeScene(engine::Scene& scene);
// "BikeFreeMode": a free-ride park with jumps, planks, a see-saw and the
// "MoveToCity" zone at its far end.
void BuildBikeFreeModeScene(engine::Scene& scene);
// "Scene Day Bike": the free ride in town.
void BuildSceneDayBike(engine::Scene& scene);
// The free ride's bike, chase camera, controller and controls, the bike at
// `at` facing `yaw` degrees (inside a build).
struct FreeRide {
  engine::GameObject* canvas = nullptr;
  game::GameManagerSceneDayBike* manager = nullptr;
};
FreeRide BuildFreeRide(engine::Scene& scene, const engine::Vector3& at, float yaw, float farClip);
// The held WHEELIE and STOPPIE buttons above the gas and brake, named with
// their bound keys, and the trick input on `owner` that reads them.
// `touch` (may be null) fades them with the other touch buttons.
game::BikeTrickInput& BuildTrickButtons(engine::GameObject& canvas, engine::GameObject& owner,
                                        game::TouchButtons* touch);

}  // namespace content
