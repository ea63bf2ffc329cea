/*
 * Turns a parsed level into objects below one root, with BuildLevel walking the level's lists one
 * after another. A zone, prop or chain point is placed first, then given any collider, and handed
 * to the kit's callback last, so callbacks work on a finished object. Materials come from
 * LevelLook, which makes them from a fixed table on first use and shares them through a cache that
 * does not keep them alive. Transforms are local, so the whole level follows its root.
 */
#include "content/levels/level_builder.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"

namespace content::levels {

using engine::GameObject;
using engine::Material;
using engine::Rgb;
using engine::Texture;

namespace {

// The texture is held as a function, so nothing is generated until a look is first asked for.
// Tiling matters only when that function returns a texture.
struct LookRecipe {
  std::string_view name;
  engine::Color color;
  std::shared_ptr<Texture> (*texture)();
  engine::Vector2 tiling{1, 1};
};

std::shared_ptr<Texture> NoTexture() {
  return nullptr;
}
std::shared_ptr<Texture> AsphaltNoise() {
  return Texture::Noise("LevelAsphalt", 64, {1, 1, 1, 1}, 0.07f, 11);
}
std::shared_ptr<Texture> GrassNoise() {
  return Texture::Noise("LevelGrass", 64, {0.9f, 0.9f, 0.9f, 1}, 0.1f, 7);
}
std::shared_ptr<Texture> SoftNoise() {
  return Texture::Noise("LevelSoft", 64, {1, 1, 1, 1}, 0.12f, 5);
}
std::shared_ptr<Texture> KerbStripes() {
  return Texture::Checker("LevelKerb", 16, 2, Rgb(220, 40, 40), engine::kWhite);
}
std::shared_ptr<Texture> HazardStripes() {
  return Texture::Checker("LevelHazard", 16, 2, Rgb(250, 200, 30), Rgb(30, 30, 30));
}

const std::vector<LookRecipe>& Recipes() {
  static const std::vector<LookRecipe> kRecipes = {
      {"road", Rgb(72, 74, 80), AsphaltNoise, {2, 8}},
      {"ramp", Rgb(240, 170, 40), NoTexture},
      {"kerb", engine::kWhite, KerbStripes, {1, 8}},
      {"grass", Rgb(96, 160, 72), GrassNoise, {20, 20}},
      {"dirt", Rgb(150, 110, 70), SoftNoise, {10, 10}},
      {"sand", Rgb(222, 196, 140), SoftNoise, {10, 10}},
      {"concrete", Rgb(170, 170, 165), SoftNoise, {4, 4}},
      {"metal", Rgb(150, 160, 175), NoTexture},
      {"wood", Rgb(160, 110, 60), SoftNoise, {2, 2}},
      {"water", Rgb(50, 110, 190), NoTexture},
      {"rock", Rgb(120, 115, 110), SoftNoise, {3, 3}},
      {"barrier", Rgb(210, 40, 40), KerbStripes, {1, 4}},
      {"glass", Rgb(170, 210, 235), NoTexture},
      {"neon", Rgb(40, 230, 255), NoTexture},
      {"hazard", engine::kWhite, HazardStripes, {1, 4}},
  };
  return kRecipes;
}

std::shared_ptr<Material> MakeLook(const LookRecipe& r) {
  auto material = Material::Create(fmt::format("Level_{}", r.name), r.color);
  // A recipe without a texture gives a plain coloured material, and its tiling is ignored.
  if (auto texture = r.texture()) {
    material->SetMainTexture(std::move(texture));
    material->SetMainTextureScale(r.tiling);
  }
  return material;
}

// Leaves the scale alone, which lets BuildChain keep a point's size out of its transform.
void PlaceAt(GameObject& object, const Pose& pose) {
  object.transform.localPosition = pose.position;
  object.transform.localRotation = engine::Euler(pose.rotation);
}

void PlacePlaced(GameObject& object, const Placed& placed) {
  PlaceAt(object, placed.pose);
  object.transform.localScale = placed.size;
  object.tag = placed.tag;
}

void BuildPiece(GameObject& root, const Piece& piece) {
  GameObject& object =
      engine::CreatePrimitive(root, piece.shape, piece.name, LevelLook(piece.look));
  PlacePlaced(object, piece);
  // Scenery never moves: the engine need not watch it for moves each step.
  object.isStatic = true;
  if (!piece.solid) return;
  // A box fits a cube exactly; other shapes, such as a wedge, need their mesh for the slope to be
  // felt.
  if (piece.shape == engine::PrimitiveType::Cube)
    object.AddComponent<engine::BoxCollider>();
  else
    object.AddComponent<engine::MeshCollider>();
}

void BuildZone(GameObject& root, const Zone& zone, const LevelBuildKit& kit) {
  GameObject& object = root.AddChild(zone.name);
  PlacePlaced(object, zone);
  // No size is set on the box: it takes its extent from the scale PlacePlaced wrote. A zone
  // without a dresser is still a working trigger.
  object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  if (const auto it = kit.zones.find(zone.name); it != kit.zones.end()) it->second(object, zone);
}

void BuildProp(GameObject& root, const LevelFile& level, const Prop& prop,
               const LevelBuildKit& kit) {
  // Looked up before the child is created, so an unknown component leaves no empty object behind
  // and the rest of the level still builds.
  const auto it = kit.props.find(prop.component);
  if (it == kit.props.end()) {
    engine::Log::Errorf("level file {}: prop '{}': unknown component '{}', skipped", level.file,
                        prop.name, prop.component);
    return;
  }
  GameObject& object = root.AddChild(prop.name);
  PlacePlaced(object, prop);
  it->second(object, prop);
}

void BuildChain(GameObject& root, const std::string& key, const std::vector<ChainPoint>& points,
                const LevelBuildKit& kit) {
  // Made even when the chain has no points. A chain "route" with three points gets the children
  // route0, route1 and route2.
  GameObject& parent = root.AddChild(key);
  const auto dresser = kit.chains.find(key);
  const bool triggers = kit.triggerChains.contains(key);
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject& point = parent.AddChild(fmt::format("{}{}", key, i));
    PlaceAt(point, points[i].pose);
    if (triggers) {
      auto& box = point.AddComponent<engine::BoxCollider>();
      box.SetIsTrigger(true);
      // Set on the collider and not as scale, so children added by a dresser are not stretched.
      box.SetSize(points[i].size);
    }
    if (dresser != kit.chains.end()) dresser->second(point, points[i], static_cast<int>(i));
  }
}

}  // namespace

std::shared_ptr<Material> LevelLook(std::string_view look) {
  // Materials are shared assets of the running game: one per look.
  static std::map<std::string, std::weak_ptr<Material>, std::less<>> cache;
  // An expired entry counts as a miss: once the last user has released a material, lock() fails
  // and the look is made again over the old entry.
  if (auto it = cache.find(look); it != cache.end())
    if (auto live = it->second.lock()) return live;
  for (const auto& recipe : Recipes()) {
    if (recipe.name != look) continue;
    auto material = MakeLook(recipe);
    cache[std::string(look)] = material;
    return material;
  }
  engine::Log::Errorf("level look '{}' is unknown; drawn as road", look);
  // Calls itself once with "road"; the comparison ends the recursion should the table hold no such
  // recipe. The unknown name is not cached, so asking for it again logs again.
  return look == "road" ? nullptr : LevelLook("road");
}

const std::vector<std::string>& LevelLookNames() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const auto& r : Recipes()) names.emplace_back(r.name);
    return names;
  }();
  return kNames;
}

void BuildLevel(GameObject& root, const LevelFile& level, const LevelBuildKit& kit) {
  for (const auto& piece : level.pieces) BuildPiece(root, piece);
  for (const auto& zone : level.zones) BuildZone(root, zone, kit);
  for (const auto& prop : level.props) BuildProp(root, level, prop, kit);
  // Poses and chains sit in maps, so their objects are added in key order, not in the order of the
  // file.
  for (const auto& [key, pose] : level.poses) PlaceAt(root.AddChild(key), pose);
  for (const auto& [key, points] : level.chains) BuildChain(root, key, points, kit);
}

}  // namespace content::levels
