/*
 * Turns one parsed level file into a derby arena under the levels object and registers it with the
 * mode's manager. BuildArena builds the objects first, because spawn points, routes and the floor
 * are then looked up by name in the finished tree. Settings are read before the routes, since a
 * waypoint without its own speed falls back on Aispeed. The arena ends up switched off, listed in
 * igm.LevlesScript for the mode to use.
 */
#include <string>

#include <fmt/format.h>

#include "content/derby/arena_sky.h"
#include "content/derby/derby_parts.h"
#include "content/levels/level_builder.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/derby_race/destroying_ai_cars.h"
#include "game/modes/derby_race/level_data_derby_mode_script.h"
#include "kits/vehicle/waypoints_container.h"

namespace content::derby {

using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Rgb;
using engine::Shader;
using MaterialPtr = std::shared_ptr<Material>;

namespace {

GameObject& Block(GameObject& parent, const std::string& name, const MaterialPtr& m,
                  const engine::Vector3& at, const engine::Vector3& size) {
  GameObject& g = engine::CreatePrimitive(parent, PrimitiveType::Cube, name, m);
  g.transform.localPosition = at;
  g.transform.localScale = size;
  return g;
}

// A parked car the player can smash: flung, charred and gone in two seconds.
void BuildParkedCar(GameObject& prop, const levels::Prop& spec) {
  // These statics are made on the first call and shared by every parked car, so changing one of
  // the materials changes all the cars that wear it.
  static const std::vector<MaterialPtr> kPaints = {
      Material::Create("ParkedRed", Rgb(170, 40, 40)),
      Material::Create("ParkedBlue", Rgb(40, 70, 160)),
      Material::Create("ParkedCream", Rgb(220, 210, 180))};
  static const MaterialPtr kCharred = Material::Create("ParkedCharred", Rgb(25, 22, 20));
  static const MaterialPtr kGlass = Material::Create("ParkedGlass", Rgb(60, 80, 100));
  static const MaterialPtr kBlast =
      Material::Create("ParkedBlast", Rgb(255, 170, 40), Shader::Find("Unlit/Color"));
  const int paint = static_cast<int>(spec.params.Number("paint", 0));
  // The modulo keeps any paint number inside the list: 4 picks entry 1, the blue. The cast to
  // unsigned comes first, so a negative number cannot give a negative index.
  const MaterialPtr& body = kPaints[static_cast<size_t>(paint) % kPaints.size()];
  // The model is made unscaled: the prop's size would stretch its collider.
  prop.transform.localScale = {1, 1, 1};
  auto& crash = prop.AddComponent<game::DestroyingAiCars>();
  GameObject& lower = Block(prop, "Lower", body, {0, 0.55f, 0}, {1.8f, 0.7f, 4.2f});
  GameObject& cabin = Block(prop, "Cabin", kGlass, {0, 1.15f, -0.2f}, {1.6f, 0.55f, 2.1f});
  crash.carmaterials = {
      engine::Ref<engine::MeshRenderer>(lower.GetComponent<engine::MeshRenderer>()),
      engine::Ref<engine::MeshRenderer>(cabin.GetComponent<engine::MeshRenderer>())};
  crash.Black = {kCharred};
  GameObject& blast = engine::CreatePrimitive(prop, PrimitiveType::Sphere, "explosion", kBlast);
  blast.transform.localPosition = {0, 1.2f, 0};
  blast.transform.localScale = {3, 3, 3};
  blast.SetActive(false);
  crash.explosion = blast;
  auto& box = prop.AddComponent<engine::BoxCollider>();
  // One box stands in for both blocks. Centred at 0.7 with height 1.4, it reaches from the prop's
  // origin up to 1.4, close to the cabin's top at 1.425.
  box.SetSize({1.8f, 1.4f, 4.2f});
  box.SetCenter({0, 0.7f, 0});
  prop.AddComponent<engine::Rigidbody>().SetMass(900);
}

// Collects the children of the named object in their order; a missing object gives an empty list,
// not an error.
std::vector<engine::Ref<GameObject>> Points(GameObject& root, std::string_view chain) {
  std::vector<engine::Ref<GameObject>> out;
  if (GameObject* parent = root.FindChild(chain))
    for (const auto& child : parent->Children()) out.emplace_back(*child);
  return out;
}

// Each "waypoints<i>" chain becomes opponent i's route.
void BuildRoutes(GameObject& root, const levels::LevelFile& file,
                 game::LevelDataDerbyModeScript& data) {
  // Stops at the first number with no points or no object, so chains must be numbered from 0
  // without gaps: with waypoints0, waypoints1 and waypoints3, only the first two become routes.
  for (int i = 0;; ++i) {
    const std::string key = fmt::format("waypoints{}", i);
    const auto& chain = file.Chain(key);
    GameObject* parent = root.FindChild(key);
    if (chain.empty() || !parent) break;
    auto& route = parent->AddComponent<vehicle::WaypointsContainer>();
    // Point p of the file is paired with child p of the built object, so the two must keep the
    // same order; the shorter of them ends the loop.
    for (size_t p = 0; p < chain.size() && p < parent->Children().size(); ++p) {
      auto& point = parent->Children()[p]->AddComponent<vehicle::Waypoint>();
      point.targetSpeed = chain[p].speed.value_or(static_cast<float>(data.Aispeed));
    }
    // Refreshed only after the loop, once the points carry their Waypoint components.
    route.Refresh();
    data.waypoints.emplace_back(route);
  }
}

// A setting absent from the file takes the default given here. Those cast to int lose their
// fraction: an Aispeed of 60.9 becomes 60.
void ReadSettings(const levels::Params& s, game::LevelDataDerbyModeScript& data) {
  data.totalAICars = static_cast<int>(s.Number("totalAICars", 0));
  data.LevelTimer = s.Number("LevelTimer", 120);
  data.respawningTime = s.Number("respawningTime", 10);
  data.Aispeed = static_cast<int>(s.Number("Aispeed", 60));
  data.nextwaypoinypassRadius = static_cast<int>(s.Number("nextwaypoinypassRadius", 5));
  data.opponentDecreasingValue = static_cast<int>(s.Number("opponentDecreasingValue", 0));
  data.maxHunters = static_cast<int>(s.Number("maxHunters", 0));
}

}  // namespace

// Plain colours: a texture over most of the screen costs a software
// renderer more than the whole rest of the arena.
std::vector<MaterialPtr> FloorMaterials() {
  // Worn covers that suit a dirt bowl, a car park and a steel deck alike.
  return {Material::Create("ArenaPackedDirt", Rgb(150, 112, 78)),
          Material::Create("ArenaWornAsphalt", Rgb(84, 86, 92)),
          Material::Create("ArenaGravel", Rgb(138, 134, 126)),
          Material::Create("ArenaDustyConcrete", Rgb(176, 170, 158))};
}

void BuildArena(GameObject& levels, int index, const levels::LevelFile& file,
                game::DerbyModeIGM& igm) {
  GameObject& root = levels.AddChild(fmt::format("LevlesScript{}", index));
  levels::LevelBuildKit kit;
  // Has to be registered before BuildLevel, which receives the kit and builds the props from it.
  kit.props["DestroyingAiCars"] = BuildParkedCar;
  levels::BuildLevel(root, file, kit);
  auto& data = root.AddComponent<game::LevelDataDerbyModeScript>();
  ReadSettings(file.settings, data);
  data.spawnPoint = Points(root, "spawnPoint");
  data.HealthSpawnPoint = Points(root, "HealthSpawnPoint");
  BuildRoutes(root, file, data);
  if (GameObject* floor = root.FindChild("Floor"))
    if (auto* r = floor->GetComponent<engine::MeshRenderer>()) {
      // The number is taken before the append, so it is the index this floor's renderer is about
      // to get: with two floors already listed, it is 2. An arena without a floor renderer adds
      // nothing and keeps its default number.
      data.enviornmentno = static_cast<int>(igm.enviornmentMeshRenderer.size());
      igm.enviornmentMeshRenderer.emplace_back(*r);
    }
  auto& sky = root.AddComponent<ArenaSky>();
  sky.sky = file.settings.Text("sky", "day");
  // Searched by name outside this arena's tree, so the light must exist before the arena is built;
  // otherwise sky.sun stays unset.
  if (GameObject* sun = engine::Find("Directional Light"))
    sky.sun = sun->GetComponent<engine::Light>();
  // Appended in call order, whatever the index says, so arenas must be built in index order for
  // list position and index to agree.
  igm.LevlesScript.emplace_back(data);
  root.SetActive(false);
}

}  // namespace content::derby
