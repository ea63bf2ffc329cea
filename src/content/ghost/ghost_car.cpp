/*
 * Puts a ghost of the chosen car into a stunt or race scene. Each mode's function gets a driver
 * whose switch is already in the pause panel, then tells it the mode, the level, and how to find
 * the player and the finish, as callbacks that ask that mode's manager. The driver gets its car
 * through a callback too, which strips a catalog car down to one see-through material.
 */
#include "content/ghost/ghost_car.h"

#include "content/cars/car_catalog.h"
#include "content/main_menu/menu_widgets.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/store/player_prefs.h"
#include "game/menu/garage_car.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/shell/ghost_driver.h"
#include "game/shell/saved_keys.h"

namespace content {

namespace {

engine::GameObject* PlayerOf(const engine::Ref<engine::GameObject>& player) {
  return player ? player.Get() : nullptr;
}

// Searches depth first: a child's whole subtree is tried before the next sibling, and the first
// match wins. The starting object itself isn't compared, so PlaceSwitch tests each root's name
// separately.
engine::GameObject* Find(const engine::GameObject& under, std::string_view name) {
  for (const auto& child : under.Children()) {
    if (child->name == name) return child.get();
    if (auto* found = Find(*child, name)) return found;
  }
  return nullptr;
}

// The ghost's switch in a corner of the scene's pause panel.
void PlaceSwitch(engine::Scene& scene, game::GhostDriver& driver) {
  engine::GameObject* panel = nullptr;
  for (const auto& root : scene.Roots())
    if (!panel) panel = root->name == "PausePanel" ? root.get() : Find(*root, "PausePanel");
  if (!panel) {
    // The driver is still returned and set up; it just has no switch or label.
    engine::Log::Warningf("Ghost: scene '{}' has no PausePanel for the ghost's switch",
                          scene.Name());
    return;
  }
  engine::Button& button = menu::ButtonAt(*panel, "GhostSwitch", "GHOST: ON", menu::kTopLeft,
                                          {150, -60}, {240, 60}, menu::palette::kButton, 24);
  menu::Bind(button, driver, "ToggleShown");
  driver.switchLabel =
      engine::Ref<engine::Text>(button.gameObject().GetComponentInChildren<engine::Text>(true));
}

game::GhostDriver& PlaceDriver(engine::Scene& scene) {
  auto& driver = scene.CreateObject("GhostDriver").AddComponent<game::GhostDriver>();
  driver.vehicle = engine::PlayerPrefs::GetInt(game::keys::kSelectedVehicle, 0);
  // The scene is captured by reference, so this may be called only while the scene lives.
  driver.makeGhost = [&scene](int vehicle) { return &MakeGhostCar(scene, vehicle); };
  PlaceSwitch(scene, driver);
  return driver;
}

}  // namespace

engine::GameObject& MakeGhostCar(engine::Scene& scene, int vehicle) {
  const CarCatalog& catalog = CarCatalog::Current();
  const engine::Prefab* model = catalog.Template(vehicle);
  // A saved index the catalog has no car for falls back to car 0, and if that is missing too, to a
  // bare object.
  if (!model) model = catalog.Template(0);
  engine::GameObject& car = model ? engine::Instantiate(*model, scene) : scene.CreateObject("");
  car.name = "GhostCar";
  // The garage's revving and rim swapping have no place on a ghost.
  for (auto* garage : car.GetComponentsInChildren<game::GarageCar>(true)) garage->SetEnabled(false);
  for (const char* part : {kCarRev, kCarNeon})
    if (auto* child = car.FindChild(part)) child->SetActive(false);
  for (auto* shadow : car.GetComponentsInChildren<engine::BlobShadow>(true))
    shadow->SetEnabled(false);
  const auto look =
      engine::Material::Create("Ghost", kGhostColor, engine::Shader::Find("Transparent/Diffuse"));
  // Inactive children are included, so a part shown later already has the ghost's look.
  for (auto* renderer : car.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    renderer->SetMaterials({look});
  }
  return car;
}

void PlaceStuntGhost(engine::Scene& scene) {
  auto& driver = PlaceDriver(scene);
  driver.mode = game::IngameManager::StuntMode_New_Bool ? "Hurdle" : "MegaRamp";
  driver.level = engine::PlayerPrefs::GetInt(game::keys::kCurrentLevel, 1);
  // The manager is looked up at each call, so the ghost can be placed before it exists. The result
  // is null until the player has entered.
  driver.findPlayer = [] {
    auto& gm = game::IngameManager::gm;
    return gm && gm->playerEnterbool ? PlayerOf(gm->Player) : nullptr;
  };
  driver.finished = [] {
    auto& gm = game::IngameManager::gm;
    return gm && gm->GameFinished;
  };
}

void PlaceRaceGhost(engine::Scene& scene) {
  auto& driver = PlaceDriver(scene);
  driver.mode = "Race";
  driver.level = engine::PlayerPrefs::GetInt(game::keys::kCurrentLevel, 1);
  driver.findPlayer = [] {
    auto& igm = game::RaceModeIGM::ins;
    return igm ? PlayerOf(igm->Player) : nullptr;
  };
  driver.finished = [] {
    auto& igm = game::RaceModeIGM::ins;
    return igm && igm->GameFinished;
  };
}

}  // namespace content
