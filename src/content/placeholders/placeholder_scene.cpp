/*
 * Builds bare scenes made of a camera, a canvas, a backdrop and a title. The main menu version
 * also creates the menu manager and points its garage and driver controllers at plain labels, so
 * those controllers have live objects to write to and switch. Both builders wrap their work in
 * BeginBuild and EndBuild on the current engine.
 */
#include "content/placeholders/placeholder_scene.h"

#include "content/startup/startup_ui.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_drivers.h"
#include "game/menu/menu_garage.h"

namespace content {

namespace {

// Opens no build of its own, so callers run it between BeginBuild and EndBuild. The canvas is
// returned for them to add more labels to.
engine::GameObject& MakeTitled(engine::Scene& scene, const std::string& title) {
  AddCamera(scene);
  engine::GameObject& canvas = engine::MakeCanvas(scene, "Canvas").gameObject();
  engine::MakePanel(canvas, "Background", {0.1f, 0.12f, 0.2f, 1});
  AddLabelAt(canvas, "Title", title, 64, {0, 150}, {1000, 100});
  return canvas;
}

// The text reads "0" until a controller writes a value through the returned reference.
engine::Ref<engine::Text> Label(engine::GameObject& parent, const std::string& name,
                                const engine::Vector2& position) {
  engine::GameObject& g = AddLabelAt(parent, name, "0", 32, position, {400, 50});
  return engine::Ref<engine::Text>(g.GetComponent<engine::Text>());
}

// Uses the name as the visible text too, which tells which button a controller has switched on.
// `shown` is just the starting state.
engine::Ref<engine::GameObject> Marker(engine::GameObject& parent, const std::string& name,
                                       const engine::Vector2& position, bool shown) {
  engine::GameObject& g = AddLabelAt(parent, name, name, 24, position, {300, 40});
  g.SetActive(shown);
  return engine::Ref<engine::GameObject>(g);
}

}  // namespace

void BuildMainMenuPlaceholder(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  // The manager is added before its controllers' references are set, so the whole setup stays
  // inside one build.
  e.BeginBuild();
  engine::GameObject& canvas = MakeTitled(scene, "TURBO RAMP");
  auto& menu = scene.CreateObject("MainMenuManager").AddComponent<game::MainMenuManager>();
  // Taken by reference: the fields below must be set on the manager's own controller, not on a
  // copy.
  game::MenuGarage& garage = menu.PanelController<game::MenuGarage>();
  garage.TotalCoins = Label(canvas, "TotalCoins", {-400, 300});
  garage.TotalCoins2 = Label(canvas, "TotalCoins2", {0, 300});
  garage.TotalCoins3 = Label(canvas, "TotalCoins3", {400, 300});
  // Play starts visible while buy and video start hidden; the driver markers below follow the same
  // pattern.
  garage.PlayBTN = Marker(canvas, "PlayBTN", {-300, -200}, true);
  garage.BuyBTN = Marker(canvas, "BuyBTN", {0, -200}, false);
  garage.VideoBtn = Marker(canvas, "VideoBtn", {300, -200}, false);
  auto& drivers = menu.PanelController<game::MenuDrivers>();
  drivers.charPlayBtn = Marker(canvas, "charPlayBtn", {-300, -260}, true);
  drivers.charBuyBtn = Marker(canvas, "charBuyBtn", {0, -260}, false);
  drivers.charWatchVideobutton = Marker(canvas, "charWatchVideobutton", {300, -260}, false);
  drivers.notEnoughcashChar = Marker(canvas, "notEnoughcashChar", {0, -320}, false);
  AddLabelAt(canvas, "Subtitle", "The menu opens here soon", 28, {0, 40}, {900, 50});
  e.EndBuild();
}

// Returns a builder that runs later. The title is moved into the closure so it outlives this call,
// and it is only read there, so one builder can make the scene again. The engine is looked up when
// the scene is built, not when the builder is made.
engine::SceneBuilder TitlePlaceholder(std::string title) {
  return [title = std::move(title)](engine::Scene& scene) {
    engine::Engine& e = engine::Engine::Current();
    e.BeginBuild();
    MakeTitled(scene, title);
    e.EndBuild();
  };
}

}  // namespace content
