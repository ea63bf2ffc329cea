/*
 * Builds the breakable street furniture, its shattered prefabs, the row of tinted arches and the
 * mission markers, mostly from primitives grouped under trigger boxes. One part table, PartsOf,
 * feeds both the intact piece (BuildFurniture) and its debris (BrokenPrefab through Debris), so
 * the two stay alike when a shape is edited. The tag string links them: it picks the parts,
 * becomes the zone's tag and names the prefab. BuildStreetFurniture takes tags in turn from a
 * counter its caller owns, so the mix carries on from one block to the next.
 */
#include "content/open_world/city_props.h"

#include <array>

#include "content/levels/level_builder.h"
#include "content/open_world/city_plan.h"
#include "content/parts/marker_shapes.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace content::open_world {

using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Rgb;
using engine::Vector3;
using levels::LevelLook;

namespace {

// A box by its centre and full size in metres. The look is a bare pointer, so it must point at
// text that outlives the part, as string literals do.
struct Part {
  Vector3 at, size;
  const char* look;
};

// The look of each furniture kind, in its own frame (x across, z along the kerb).
std::vector<Part> PartsOf(const std::string& tag) {
  // Backs sit at negative z, so a piece faces positive z. The lowest parts rest on y = 0, which
  // the trigger box in BuildFurniture counts on: a bench leg is centred at 0.2 and is 0.4 high.
  if (tag == "Bench")
    return {{{0, 0.45f, 0}, {2.2f, 0.12f, 0.6f}, "wood"},
            {{0, 0.8f, -0.28f}, {2.2f, 0.5f, 0.1f}, "wood"},
            {{-0.9f, 0.2f, 0}, {0.12f, 0.4f, 0.5f}, "metal"},
            {{0.9f, 0.2f, 0}, {0.12f, 0.4f, 0.5f}, "metal"}};
  if (tag == "BusStop")
    return {{{0, 2.5f, 0}, {4, 0.15f, 1.6f}, "metal"},
            {{0, 1.25f, -0.75f}, {4, 2.4f, 0.08f}, "glass"},
            {{-1.9f, 1.25f, 0}, {0.12f, 2.5f, 0.12f}, "metal"},
            {{1.9f, 1.25f, 0}, {0.12f, 2.5f, 0.12f}, "metal"},
            {{0, 0.45f, -0.5f}, {3, 0.1f, 0.4f}, "wood"}};
  if (tag == "BoxExplode")
    return {{{0, 0.5f, 0}, {1, 1, 1}, "wood"}, {{0.3f, 1.25f, 0.1f}, {0.6f, 0.5f, 0.6f}, "wood"}};
  if (tag == "Chair")
    return {{{0, 0.45f, 0}, {0.5f, 0.08f, 0.5f}, "wood"},
            {{0, 0.8f, -0.22f}, {0.5f, 0.6f, 0.06f}, "wood"},
            {{0, 0.22f, 0}, {0.08f, 0.44f, 0.08f}, "metal"}};
  // A tag that matches none of the above gets the table, so the list is never empty.
  return {{{0, 0.75f, 0}, {1.4f, 0.08f, 0.9f}, "wood"},
          {{0, 0.37f, 0}, {0.12f, 0.74f, 0.12f}, "metal"}};
}

// Half the extent of the box round the parts; where that box is centred is not returned. For the
// bus stop, y runs from 0 at the posts to 2.5 + 0.075 at the roof, giving 1.2875. An empty list
// would leave the start values and give a negative size.
Vector3 HalfSizeOf(const std::vector<Part>& parts) {
  Vector3 lo(1e9f), hi(-1e9f);
  for (const Part& p : parts) {
    lo = glm::min(lo, p.at - p.size * 0.5f);
    hi = glm::max(hi, p.at + p.size * 0.5f);
  }
  return (hi - lo) * 0.5f;
}

void Debris(GameObject& root, const std::string& tag) {
  int k = 0;
  for (const Part& p : PartsOf(tag)) {
    // Larger parts fall apart into two halves.
    const int halves = p.size.x > 1.5f ? 2 : 1;
    for (int h = 0; h < halves; ++h) {
      // The number runs on across parts and halves, so piece names stay unique under the root.
      GameObject& piece = engine::CreatePrimitive(root, PrimitiveType::Cube,
                                                  "Piece" + std::to_string(k++), LevelLook(p.look));
      const float w = p.size.x / static_cast<float>(halves);
      // Halves sit either side of the part's centre: the 2.2 m bench seat gives w = 1.1 and
      // offsets of -0.55 and 0.55, while an unsplit part gets 0. The 0.1 lifts parts that rest on
      // y = 0 off the ground before physics takes over.
      piece.transform.localPosition =
          p.at + Vector3{(static_cast<float>(h) - (halves - 1) * 0.5f) * w, 0.1f, 0};
      piece.transform.localScale = {w, p.size.y, p.size.z};
      piece.AddComponent<engine::BoxCollider>();
      // The mass is per piece, not per volume: a bench breaks into six pieces and weighs 90 in
      // total.
      piece.AddComponent<engine::Rigidbody>().SetMass(15);
    }
  }
}

engine::Prefab BrokenPrefab(const std::string& tag) {
  // The tag is captured by value because the builder can run after the caller's string is gone.
  return {"Broken" + tag, [tag](GameObject& root) { Debris(root, tag); }};
}

}  // namespace

GameObject& BuildFurniture(GameObject& parent, const std::string& tag, const Vector3& at,
                           float yaw) {
  GameObject& zone = parent.AddChild(tag);
  zone.tag = tag;
  zone.isStatic = true;
  zone.transform.localPosition = at;
  zone.transform.localRotation = engine::Euler(0, yaw, 0);
  const std::vector<Part> parts = PartsOf(tag);
  for (const Part& p : parts) {
    GameObject& g = engine::CreatePrimitive(zone, PrimitiveType::Cube, "Look", LevelLook(p.look));
    g.transform.localPosition = p.at;
    g.transform.localScale = p.size;
  }
  auto& box = zone.AddComponent<engine::BoxCollider>();
  const Vector3 half = HalfSizeOf(parts);
  box.SetSize(half * 2.0f);
  // The centre is raised by half the height and left at zero on x and z, so parts must stand on y
  // = 0 and lie about evenly round the other two axes.
  box.SetCenter({0, half.y, 0});
  box.SetIsTrigger(true);
  return zone;
}

void BuildStreetFurniture(GameObject& block, char kind, int& counter) {
  // 45 - 2.5 = 42.5 m from the block's centre, which lies within the 8 m sidewalk.
  const float edge = kBlockSize / 2 - 2.5f;
  struct Side {
    Vector3 at;
    float yaw;
  };
  // Each faces the street, a little off the block's middle so corners stay clear.
  const Side sides[] = {{{12, 0.2f, -edge}, 180},
                        {{-12, 0.2f, edge}, 0},
                        {{edge, 0.2f, 12}, 90},
                        {{-edge, 0.2f, -12}, 270}};
  const int perSide = kind == 'P' ? 1 : 2;
  for (const Side& s : sides)
    for (int k = 0; k < perSide; ++k) {
      // With five tags and eight pieces on an ordinary block, the next block starts three tags
      // further on.
      const std::string tag = kFurnitureTags[counter++ % std::size(kFurnitureTags)];
      // The step turns with the side, so the second piece lands nearer the middle: on the south
      // side yaw 180 turns +10 into -10, and x goes from 12 to 2.
      const Vector3 along =
          engine::Euler(0, s.yaw, 0) * Vector3{static_cast<float>(k) * 10.0f, 0, 0};
      BuildFurniture(block, tag, s.at + along, s.yaw);
    }
}

// The order is a contract: BuildLightAvenue picks its arch colours by these indices.
std::array<engine::Color, 8> LightTints() {
  return {engine::Color{1, 0.96f, 0.9f, 1},
          engine::Color{0.18f, 0.18f, 0.22f, 1},
          Rgb(255, 120, 200),
          Rgb(110, 255, 120),
          Rgb(255, 230, 90),
          Rgb(110, 170, 255),
          Rgb(40, 60, 190),
          Rgb(170, 30, 120)};
}

void BuildLightAvenue(GameObject& city) {
  GameObject& avenue = city.AddChild("LightAvenue");
  const float x = StreetLine(3);
  struct ZoneAt {
    const char* name;
    int tint;
  };
  const ZoneAt zones[] = {{"WhiteLight", 0},    {"PinkLight", 2},      {"GreenLight", 3},
                          {"YellowLight", 4},   {"BlueLight", 5},      {"DarkBlueLight", 6},
                          {"DarkPinkLight", 7}, {"DarkGreenLight", 7}, {"BlackLight", 1},
                          {"WhiteLight", 0}};
  const auto tints = LightTints();
  // Starts at -550 + 40 = -510; steps of 32 put the tenth arch at -222.
  float z = -kCityHalf + 40;
  for (const ZoneAt& zone : zones) {
    GameObject& g = avenue.AddChild(zone.name);
    g.isStatic = true;
    g.transform.localPosition = {x, 4, z};
    auto& box = g.AddComponent<engine::BoxCollider>();
    box.SetSize({kStreetWidth, 8, 3});
    box.SetIsTrigger(true);
    auto glow =
        Material::Create(std::string("Arch") + zone.name, tints[static_cast<size_t>(zone.tint)],
                         engine::Shader::Find("Unlit/Color"));
    for (float side : {-1.0f, 1.0f}) {
      GameObject& post = engine::CreatePrimitive(g, PrimitiveType::Cube, "ArchPost", glow);
      // The zone's origin is 4 m up, so local y 1 centres a 10 m post at 5 and stands it on the
      // ground. The beam at local 6 meets the post tops, and its 21.6 m reach the posts' outer
      // faces.
      post.transform.localPosition = {side * (kStreetWidth / 2 + 0.5f), 1, 0};
      post.transform.localScale = {0.6f, 10, 0.6f};
    }
    GameObject& beam = engine::CreatePrimitive(g, PrimitiveType::Cube, "ArchBeam", glow);
    beam.transform.localPosition = {0, 6, 0};
    beam.transform.localScale = {kStreetWidth + 1.6f, 0.6f, 0.6f};
    z += 32;
  }
}

namespace {

// A name not listed here falls through to the race icon, so a new kind of marker needs its own
// line.
MissionIcon IconOf(const std::string& zoneName) {
  if (zoneName == "DriftCollider") return MissionIcon::Drift;
  if (zoneName == "Parking") return MissionIcon::Parking;
  if (zoneName == "DayRaceCollider") return MissionIcon::DayRace;
  return MissionIcon::Race;
}

}  // namespace

GameObject& MarkerAt(GameObject& parent, const std::string& zoneName, const engine::Color& colour,
                     const Vector3& at) {
  GameObject& zone = parent.AddChild(zoneName);
  zone.isStatic = true;
  // Raised by half the trigger's 6 m height, so the box starts at the given point. Child offsets
  // below count from this raised origin, where the ground is y = -3.
  zone.transform.localPosition = at + Vector3{0, 3, 0};
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.SetSize({16, 6, 16});
  box.SetIsTrigger(true);
  auto glow = Material::Create("Marker" + zoneName, colour, engine::Shader::Find("Unlit/Color"));
  GameObject& beam = engine::CreatePrimitive(zone, PrimitiveType::Cylinder, "MarkerBeam", glow);
  beam.transform.localPosition = {0, 37, 0};
  beam.transform.localScale = {3, 80, 3};
  GameObject& ring = engine::CreatePrimitive(zone, PrimitiveType::Cylinder, "MarkerPad", glow);
  ring.transform.localPosition = {0, -2.75f, 0};
  ring.transform.localScale = {16, 0.1f, 16};
  GameObject& top = engine::CreatePrimitive(zone, PrimitiveType::Sphere, "MarkerTop", glow);
  top.transform.localPosition = {0, 80, 0};
  top.transform.localScale = {8, 8, 8};
  MissionIconAt(zone, IconOf(zoneName), {0, 92, 0}, 12);
  return zone;
}

BrokenProps MakeBrokenProps() {
  // Filled by position, so the order must follow the fields of BrokenProps, not kFurnitureTags; a
  // swap would still compile.
  return {BrokenPrefab("BoxExplode"), BrokenPrefab("Chair"), BrokenPrefab("Table"),
          BrokenPrefab("BusStop"), BrokenPrefab("Bench")};
}

}  // namespace content::open_world
