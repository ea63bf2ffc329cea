#pragma once

#include <string>

#include "content/garage/garage_builder.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/menu/controlling_car_customization.h"
#include "game/menu/main_menu_manager.h"

// The pieces the "MainMenu" scene is built from. Each builder creates its
// objects, named after the menu fields that refer to them, binds its
// buttons and wires the fields.
namespace content::menu {

// The scene's top-level panels, made first in drawing order (later ones on
// top) so that any builder can bind a button to any panel.
struct MenuPanels {
  engine::GameObject* home = nullptr;  // MainMenuPanel
  engine::GameObject* characters = nullptr;
  engine::GameObject* modeSelectionCarer = nullptr;
  engine::GameObject* modeSelection = nullptr;
  engine::GameObject* hurdleLevels = nullptr;
  engine::GameObject* raceLevels = nullptr;
  engine::GameObject* derbyLevels = nullptr;
  engine::GameObject* openWorld = nullptr;
  engine::GameObject* bike = nullptr;
  engine::GameObject* newMode = nullptr;
  engine::GameObject* mode = nullptr;
  engine::GameObject* selectFromStart = nullptr;
  engine::GameObject* settings = nullptr;
  engine::GameObject* wantToBuyColor = nullptr;
  engine::GameObject* purchaseMessage = nullptr;
  engine::GameObject* exit = nullptr;
  engine::GameObject* normalLoading = nullptr;
  engine::GameObject* loading = nullptr;
  engine::GameObject* puzzleLoad = nullptr;
};

struct MenuBuild {
  engine::Scene& scene;
  game::MainMenuManager& menu;
  game::ControllingCarCustomization& neon;
  engine::GameObject& canvas;
  GarageRefs garage;
  MenuPanels panels;
};

// The main panel: title, coins, navigation, links and the garage controls.
void BuildHome(MenuBuild& b);
// The paint, window, rim and neon panels inside the garage controls.
void BuildCustomization(MenuBuild& b, engine::GameObject& hud);
// Both mode selections, the level lists and the mode sub-choices.
void BuildModes(MenuBuild& b);
void BuildCharacters(MenuBuild& b);
void BuildSettings(MenuBuild& b);
// The comfort panel over the settings panel, opened by `opener`.
void BuildComfort(MenuBuild& b, engine::GameObject& settings, engine::Button& opener);
// Messages, prompts, the exit dialogue and the loading screens.
void BuildDialogs(MenuBuild& b);
// The menu's own surroundings, shown instead of the garage in the menu view.
engine::GameObject& BuildShowroom(engine::Scene& scene);

// The panel every dialogue's close button hides.
engine::GameObject& DialogBox(engine::GameObject& parent, const std::string& name,
                              const engine::Vector2& size, const std::string& title);

}  // namespace content::menu
