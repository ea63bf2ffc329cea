/*
 * Gives a driving scene its replay, and starts a replay from a file. Each Place function describes
 * its scene in a ReplaySetup, and PlaceReplay moves that into a director, adds REPLAY buttons to
 * the named panels and builds a hidden HUD and camera. Panels and covers are looked up by name, so
 * the scene's own screen has to be built before this runs. StartReplayFile takes the other way in:
 * it puts the saved settings back, leaves the tape in ReplayDirector::Pending and loads the scene,
 * whose builder then reads those settings.
 */
#include "content/replay/replay_scene.h"

#include <memory>
#include <unordered_map>

#include "content/main_menu/menu_widgets.h"
#include "content/stunt/stunt_loop_hold.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "game/modes/open_world/car_free_mode_manager.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/game_manager_scene_day_bike.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/stunt_air_control.h"
#include "game/shell/replay_director.h"
#include "game/shell/replay_file.h"
#include "game/shell/saved_keys.h"
#include "kits/bike/bike_controller.h"
#include "kits/vehicle/car_controller.h"

namespace content {

namespace {

// Above every scene's own HUD and panels.
constexpr int kHudOrder = 90;
// Well above the depths 0 to 2 that the race scene gives its own cameras.
constexpr float kCameraDepth = 50;
// The scene that was asked for by a replay file; the menu comes after it.
constexpr char kAfterFileReplay[] = "MainMenu";
// Saved with a stunt replay: which family of levels the scene builds.
constexpr char kStuntHurdleSetting[] = "ReplayStuntHurdle";

// Searches depth first: a child's whole subtree is looked through before its next sibling, and the
// first exact match wins. The starting object itself is not tested. The result still belongs to
// the tree, so the caller must not delete it.
engine::GameObject* Find(const engine::GameObject& under, std::string_view name) {
  for (const auto& child : under.Children()) {
    if (child->name == name) return child.get();
    if (auto* found = Find(*child, name)) return found;
  }
  return nullptr;
}

// Tests the root objects too, which Find leaves out. With two objects of the same name, the one
// under the earlier root is returned.
engine::GameObject* FindInScene(engine::Scene& scene, std::string_view name) {
  for (const auto& root : scene.Roots()) {
    if (root->name == name) return root.get();
    if (auto* found = Find(*root, name)) return found;
  }
  return nullptr;
}

// The whole HUD is one canvas that starts switched off; the director gets references to it and to
// its label.
void BuildHud(engine::Scene& scene, game::ReplayDirector& director) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "ReplayHud");
  canvas.sortingOrder = kHudOrder;
  engine::GameObject& hud = canvas.gameObject();
  director.label = engine::Ref<engine::Text>(menu::Label(
      hud, "ReplayLabel", "REPLAY", 34, menu::kTop, {0, -50}, {900, 50}, menu::palette::kAccent));
  // Centres at -250, 0 and 250 with a width of 220 leave gaps of 30 between the buttons. The
  // operation is passed on as text, so a rename in the director has to be repeated here.
  const auto button = [&](const char* name, const char* text, float x, const char* op) {
    engine::Button& b = menu::ButtonAt(hud, name, text, menu::kBottom, {x, 60}, {220, 64},
                                       menu::palette::kButton, 26);
    menu::Bind(b, director, op);
    // A plain return would make the lambda's result a copy of the button; the wrapper passes on
    // the one in the scene.
    return std::ref(b);
  };
  menu::CameraKey(button("ReplayCameraButton", "CAMERA (C)", -250, "NextCamera"));
  button("ReplaySkipButton", "SKIP 5 S (N)", 0, "Skip");
  menu::BackKey(button("ReplayLeaveButton", "LEAVE", 250, "Leave"));
  director.hud = engine::Ref<engine::GameObject>(hud);
  hud.SetActive(false);
}

void BuildCamera(engine::Scene& scene, game::ReplayDirector& director) {
  engine::GameObject& cam = scene.CreateObject("ReplayCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.depth = kCameraDepth;
  camera.fieldOfView = 55;
  director.camera = engine::Ref<engine::GameObject>(cam);
  // Off until needed, so that it does not draw over the driving view.
  cam.SetActive(false);
}

// Which bodies carry a car or a bike, each searched once per hierarchy
// version.
class VehicleBodies {
 public:
  bool Holds(const engine::Rigidbody& body) {
    const uint64_t version = engine::GameObject::HierarchyVersion();
    // A new version may mean that bodies or their components have come or gone, so nothing kept
    // from the old one can be relied on, not even the pointers used as keys.
    if (version != version_) {
      vehicleOf_.clear();
      version_ = version;
    }
    // A null entry is an answer too: it means the body was searched and carries no vehicle, and it
    // is not searched again in this version. Only a new entry or a destroyed component leads to a
    // search.
    auto [at, added] = vehicleOf_.try_emplace(&body, nullptr);
    // Switched off for removal: the next one on the body, as a search would find.
    if (added || (at->second && at->second->destroyed())) at->second = Search(body);
    return at->second != nullptr;
  }

 private:
  static const engine::Component* Search(const engine::Rigidbody& body) {
    if (const auto* car = body.GetComponent<vehicle::CarController>()) return car;
    return body.GetComponent<bike::BikeController>();
  }
  // Zero needs no special case: should the first version also be 0, the map is still empty and
  // each body is searched when first asked about.
  uint64_t version_ = 0;
  // Neither pointer owns anything; entries last no longer than the hierarchy version they were
  // made in.
  std::unordered_map<const engine::Rigidbody*, const engine::Component*> vehicleOf_;
};

}  // namespace

game::ReplayDirector& PlaceReplay(engine::Scene& scene, ReplaySetup setup) {
  auto& director = scene.CreateObject("ReplayDirector").AddComponent<game::ReplayDirector>();
  director.sceneName = std::move(setup.scene);
  director.settingKeys = std::move(setup.settingKeys);
  director.extraSettings = std::move(setup.extraSettings);
  // Copied rather than moved, because findOthers below takes a copy of the same function.
  director.findPlayer = setup.findPlayer;
  director.keepOnCar = std::move(setup.keepOnCar);
  director.worldScene = std::move(setup.worldScene);
  director.keepPlayerTag = setup.keepPlayerTag;
  // A cover that is not found is passed over silently, unlike a missing panel, which is logged.
  for (const std::string& name : setup.covers)
    if (engine::GameObject* cover = FindInScene(scene, name)) director.covers.emplace_back(*cover);
  // The list is made afresh on each call, so cars that appear later are included. The finder is
  // captured by value because setup is gone once this function returns. With no player found,
  // every car counts as another one.
  director.findOthers = [&e = engine::Engine::Current(), find = setup.findPlayer] {
    engine::GameObject* player = find ? find() : nullptr;
    std::vector<engine::GameObject*> out;
    for (auto* car : e.FindObjectsOfType<vehicle::CarController>())
      if (&car->gameObject() != player) out.push_back(&car->gameObject());
    return out;
  };
  // Asked at every checkpoint: whether a body is a car or a bike is kept
  // until the hierarchy changes.
  director.findBodies = [&e = engine::Engine::Current(),
                         vehicles = std::make_shared<VehicleBodies>()] {
    // The cache is held by shared pointer so that copies of this function use the same one, and so
    // that the lambda, whose captures are const, can still update it. Kinematic bodies are left
    // out before the cache is asked.
    std::vector<engine::Rigidbody*> out;
    for (auto* body : e.FindObjectsOfType<engine::Rigidbody>())
      if (!body->isKinematic() && !vehicles->Holds(*body)) out.push_back(body);
    return out;
  };
  director.onFileReplayEnd = [] { engine::Engine::Current().Scenes().LoadScene(kAfterFileReplay); };
  for (const std::string& name : setup.panels) {
    engine::GameObject* panel = FindInScene(scene, name);
    // A missing panel costs only its own button; the rest of the replay is still set up.
    if (!panel) {
      engine::Log::Warningf("Replay: scene '{}' has no panel '{}'", scene.Name(), name);
      continue;
    }
    director.panels.emplace_back(*panel);
    // Below the corner where the driving screen keeps its pause button, so
    // a second tap on pause does not start a replay.
    engine::Button& b = menu::ButtonAt(*panel, name + "ReplayButton", "REPLAY", menu::kTopRight,
                                       {-120, -240}, {200, 60}, menu::palette::kVideo, 26);
    menu::Bind(b, director, "Replay");
  }
  BuildHud(scene, director);
  BuildCamera(scene, director);
  return director;
}

void PlaceStuntReplay(engine::Scene& scene) {
  ReplaySetup setup;
  setup.scene = "Game";
  setup.panels = {"MissionCompletePanel", "MissionFailPanel", "PausePanel"};
  setup.covers = {"CongratulationPanel"};
  setup.findPlayer = [] {
    auto& gm = game::IngameManager::gm;
    return gm && gm->Player ? gm->Player.Get() : nullptr;
  };
  setup.settingKeys = {game::keys::kCurrentLevel, game::keys::kSelectedVehicle};
  // This choice lives in a static flag and not in the store, so settingKeys cannot carry it. It is
  // saved as 1 or 0 under its own key, which StartReplayFile turns back into the flag.
  setup.extraSettings = [] {
    return std::vector<std::pair<std::string, int>>{
        {kStuntHurdleSetting, game::IngameManager::StuntMode_New_Bool ? 1 : 0}};
  };
  // The car's own air control and loop hold are part of how it drives.
  setup.keepOnCar = [](engine::Component& c) {
    return dynamic_cast<game::StuntAirControl*>(&c) || dynamic_cast<StuntLoopHold*>(&c);
  };
  // The finish unloads the level for its podium show.
  setup.worldScene = [] {
    auto& gm = game::IngameManager::gm;
    // Empty while there is no manager; the name is asked for when needed, as the level may change
    // after the scene is built.
    return gm ? gm->ContentSceneName() : std::string();
  };
  PlaceReplay(scene, std::move(setup));
}

void PlaceCarFreeReplay(engine::Scene& scene) {
  // The braces fill ReplaySetup by position, so the values must keep the order of its fields. The
  // controller holds the car's component here, hence the step to its game object.
  PlaceReplay(scene, {"CarFreeMode",
                      {"pauseMenu"},
                      [] {
                        auto& m = game::CarFreeModeManager::instance;
                        return m && m->playerCar ? &m->playerCar->gameObject() : nullptr;
                      },
                      {game::keys::kSelectedVehicle},
                      {}});
}

void PlaceRaceReplay(engine::Scene& scene) {
  // BuildRaceScene picks the track from kCurrentLevel, so a replay without that key could run on
  // another level's track.
  PlaceReplay(scene, {"SecondMode",
                      {"CongratulationPanel", "YouFailPanel", "timeFinishedPanel", "PausePanel"},
                      [] {
                        auto& igm = game::RaceModeIGM::ins;
                        return igm && igm->Player ? igm->Player.Get() : nullptr;
                      },
                      {game::keys::kCurrentLevel, game::keys::kSelectedVehicle},
                      {},
                      {}});
}

void PlaceDerbyReplay(engine::Scene& scene) {
  PlaceReplay(scene,
              {"DerbyMode",
               {"MissionCompletePanel", "MissionFailPanel", "timeFinishedPanel", "PausePanel"},
               [] {
                 auto& igm = game::DerbyModeIGM::ins;
                 return igm && igm->Player ? igm->Player.Get() : nullptr;
               },
               {game::keys::kCurrentLevel, game::keys::kSelectedVehicle},
               {},
               {}});
}

void PlaceOpenWorldReplay(engine::Scene& scene) {
  ReplaySetup setup;
  setup.scene = "OpenWorld";
  setup.panels = {"MissionCompletePanel", "MissionFailPanel", "PausePanel"};
  setup.findPlayer = [] {
    auto& gm = game::GameManagerOpenWorld::Instance;
    return gm && gm->Player ? gm->Player.Get() : nullptr;
  };
  // No level number here, just the chosen vehicle.
  setup.settingKeys = {game::keys::kSelectedVehicle};
  PlaceReplay(scene, std::move(setup));
}

void PlaceBikeReplay(engine::Scene& scene) {
  ReplaySetup setup;
  setup.scene = "BikeMode";
  setup.panels = {"MissionCompletePanel", "MissionFailPanel", "PausePanel"};
  setup.findPlayer = [] {
    auto& m = game::BikeModeManager::instance;
    return m && m->Player ? m->Player.Get() : nullptr;
  };
  setup.settingKeys = {game::keys::kCurrentLevel};
  // The levels' see-saws tip under the "Player"; the mode's zones answer
  // the bike's own path script, which is off in a replay.
  setup.keepPlayerTag = true;
  PlaceReplay(scene, std::move(setup));
}

void PlaceBikeFreeReplay(engine::Scene& scene) {
  ReplaySetup setup;
  // Uses the name of the scene being built instead of a fixed one, so the replay returns to
  // whichever scene this was called for.
  setup.scene = scene.Name();
  setup.panels = {"PausePanel"};
  setup.findPlayer = [] {
    auto& m = game::GameManagerSceneDayBike::instance;
    return m && m->rider ? m->rider.Get() : nullptr;
  };
  PlaceReplay(scene, std::move(setup));
}

// The order matters: settings and tape must be in place before LoadScene, because the scene is
// built from them. A refused file returns before anything has been changed.
bool StartReplayFile(const std::filesystem::path& file) {
  std::optional<game::ReplayFile> replay = game::LoadReplayFile(file);
  if (!replay) return false;
  for (const auto& [key, value] : replay->settings) {
    if (key == kStuntHurdleSetting)
      game::IngameManager::StuntMode_New_Bool = value != 0;
    else
      engine::PlayerPrefs::SetInt(key, value);
  }
  // Moves out the tape alone; the scene name in the same object is still read below.
  game::ReplayDirector::Pending() = std::move(replay->tape);
  engine::Log::Infof("Replay {}: playing in '{}'", file.string(), replay->scene);
  engine::Engine::Current().Scenes().LoadScene(replay->scene);
  return true;
}

}  // namespace content
