#pragma once

#include <string>

#include "engine/core/scene_manager.h"

namespace content {

// Stand-ins for scenes whose modes are not built yet: a title and, where
// rewarded adverts already grant through it, the scene's controller.
void BuildMainMenuPlaceholder(engine::Scene& scene);
// A scene that shows only its title.
engine::SceneBuilder TitlePlaceholder(std::string title);

}  // namespace content
