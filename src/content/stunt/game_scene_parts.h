#pragma once

#include "content/main_menu/menu_widgets.h"
#include "engine/core/scene.h"
#include "game/modes/stunt/ingame_manager.h"

// The pieces of the "Game" scene, built in this order by BuildGameScene.
namespace content::stunt_scene {

void BuildCameras(engine::Scene& scene, game::IngameManager& gm);
void BuildDrivers(engine::Scene& scene, game::IngameManager& gm);
void BuildIntro(engine::Scene& scene, game::IngameManager& gm);
void BuildHud(engine::Scene& scene, game::IngameManager& gm);
void BuildPanels(engine::Scene& scene, game::IngameManager& gm);

}  // namespace content::stunt_scene
