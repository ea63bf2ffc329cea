#pragma once

#include "engine/core/scene.h"

namespace content {

// The "MainMenu" scene (build index 1): the garage with the selected car,
// the menu panels over it and MainMenuManager wired to both.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace content
