#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/button.h"

namespace game {
class ControlsPanel;
}

namespace content::menu {

// The controls panel, hidden, drawn over everything `canvas` holds so far: a
// scene builds it after its other panels.
game::ControlsPanel& BuildControlsPanel(engine::GameObject& canvas);

// A button that opens the panel.
engine::Button& ControlsButton(engine::GameObject& parent, game::ControlsPanel& panel,
                               const engine::Vector2& anchor, const engine::Vector2& position,
                               const engine::Vector2& size, const std::string& label = "CONTROLS");

// A pause panel's way to the controls: the panel on `canvas` and its button
// in the pause panel's corner (or where given).
engine::Button& PauseControls(engine::GameObject& canvas, engine::GameObject& pause,
                              const engine::Vector2& anchor = {1, 1},
                              const engine::Vector2& position = {-95, -50},
                              const engine::Vector2& size = {160, 50});

}  // namespace content::menu
