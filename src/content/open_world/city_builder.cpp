/*
 * Builds the open-world city from a plan of one-letter blocks. BuildCity lays the ground, river,
 * edge walls and streets first, then walks the blocks row by row and fills each according to its
 * letter, collecting the spawn, markers and other parts the caller needs. Street lines and block
 * centres come from the same two formulas, so roads, bridges, walls and the route map agree. One
 * seeded generator runs through all blocks in order, so an extra draw in one block changes every
 * later block that draws from it.
 */
#include <algorithm>
#include <random>
#include <string>

#include "content/levels/level_builder.h"
#include "content/open_world/city_plan.h"
#include "content/open_world/city_props.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "game/modes/open_world/city_roads.h"
#include "game/shell/hiding_objects_for_one_gb.h"

namespace content::open_world {

using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Rgb;
using engine::Vector3;
using levels::LevelLook;

// Blocks are counted from the south-west corner, i eastwards and j northwards. Block (0, 0) has
// its centre half a pitch in from that corner on both axes, at ground height.
engine::Vector3 BlockCentre(int i, int j) {
  return {-kCityHalf + kBlockPitch * (static_cast<float>(i) + 0.5f), 0,
          -kCityHalf + kBlockPitch * (static_cast<float>(j) + 0.5f)};
}

// Block i lies between lines i and i + 1, so n blocks need n + 1 lines. The same formula serves
// both axes, and BuildStreets uses one index for both directions, which relies on the grid having
// as many rows as columns.
float StreetLine(int index) {
  return -kCityHalf + kBlockPitch * static_cast<float>(index);
}

// The row is j and the letter within it is i. Outside the plan the answer is a space, which
// matches no kind, so callers may ask about neighbours of edge blocks.
char BlockKind(int i, int j) {
  if (j < 0 || j >= kBlocksZ || i < 0 || i >= kBlocksX) return ' ';
  return kCityRows[static_cast<size_t>(j)][static_cast<size_t>(i)];
}

namespace {

// Materials made once and shared by every block, instead of one set per building.
struct CityLooks {
  std::vector<std::shared_ptr<Material>> facades;
  std::shared_ptr<Material> roof, lane, lamp;
};

CityLooks MakeLooks() {
  CityLooks l;
  const engine::Color colours[] = {Rgb(214, 196, 170), Rgb(170, 120, 100), Rgb(120, 140, 165),
                                   Rgb(230, 225, 215), Rgb(110, 110, 120), Rgb(190, 160, 110),
                                   Rgb(150, 175, 150), Rgb(200, 130, 90)};
  // One window texture serves all the facades; they differ only in colour.
  auto windows =
      engine::Texture::Checker("CityWindows", 32, 8, Rgb(255, 255, 255), Rgb(150, 170, 200));
  int k = 0;
  for (const engine::Color& c : colours) {
    auto m = Material::Create("Facade" + std::to_string(k++), c);
    m->SetMainTexture(windows);
    m->SetMainTextureScale({2, 4});
    l.facades.push_back(m);
  }
  l.roof = Material::Create("Roof", Rgb(80, 80, 86));
  // Lane marks and lamps use an unlit shader, so they keep their full colour whatever the scene's
  // lighting.
  l.lane = Material::Create("LaneMark", Rgb(240, 240, 230), engine::Shader::Find("Unlit/Color"));
  l.lamp = Material::Create("StreetLamp", Rgb(255, 236, 170), engine::Shader::Find("Unlit/Color"));
  return l;
}

// The centre and size are relative to the parent, so block contents use block coordinates. Without
// solid the box is only drawn, and a car passes through it.
GameObject& Box(GameObject& parent, const std::string& name, const std::shared_ptr<Material>& look,
                const Vector3& centre, const Vector3& size, bool solid, float yaw = 0) {
  GameObject& g = engine::CreatePrimitive(parent, PrimitiveType::Cube, name, look);
  g.isStatic = true;
  g.transform.localPosition = centre;
  g.transform.localScale = size;
  if (yaw != 0) g.transform.localRotation = engine::Euler(0, yaw, 0);
  if (solid) g.AddComponent<engine::BoxCollider>();
  return g;
}

// The first column speaks for the whole row, so a river has to fill its row from end to end in the
// plan.
bool RiverRow(int j) {
  return BlockKind(0, j) == 'W';
}

// Gives the south bank of the first river row. With no river the result lies far north of the
// city, whose last street is at kCityHalf.
float RiverSouth() {
  for (int j = 0; j < kBlocksZ; ++j)
    if (RiverRow(j)) return BlockCentre(0, j).z - kBlockSize / 2;
  return kCityHalf * 4;
}

// Bridges carry every second north-south street over the river.
bool Bridged(int streetIndex) {
  // Streets 0, 2 and 4 cross, 1 and 3 stop at the bank. BuildGround and LayRoads both ask here, so
  // routes cross only where a bridge stands.
  return streetIndex % 2 == 0;
}

// A collider without a look: for what is always hidden under something drawn.
void Solid(GameObject& parent, const std::string& name, const Vector3& centre,
           const Vector3& size) {
  GameObject& g = parent.AddChild(name);
  g.isStatic = true;
  g.transform.localPosition = centre;
  g.transform.localScale = size;
  g.AddComponent<engine::BoxCollider>();
}

// The ground's surface between z0 and z1, drawn only outside the streets and
// blocks: under them it would be drawn and hidden again in every frame.
void GroundSurface(GameObject& city, float west, float east, float z0, float z1) {
  // The outermost street is centred on kCityHalf, so half its width more reaches the outer kerb.
  const float edge = kCityHalf + kStreetWidth / 2;
  const auto piece = [&city](float x0, float x1, float za, float zb) {
    // A strip may not reach one side of the city, and the piece for that side then comes out empty
    // or reversed and is dropped.
    if (x1 <= x0 || zb <= za) return;
    // The slab is 0.1 thick and centred at -0.05, so its top is at 0, level with the invisible
    // colliders that carry the car.
    Box(city, "Ground", LevelLook("concrete"), {(x0 + x1) / 2, -0.05f, (za + zb) / 2},
        {x1 - x0, 0.1f, zb - za}, false);
  };
  // Two pieces run the strip's full depth west and east of the city; the other two fill the
  // middle, south and north of it. For the strip south of a river inside the city, the third ends
  // at the southern kerb and the fourth is empty.
  piece(west, -edge, z0, z1);
  piece(edge, east, z0, z1);
  piece(-edge, edge, z0, std::min(z1, -edge));
  piece(-edge, edge, std::max(z0, edge), z1);
}

// The world ends at a sea wall: a car on the ground cannot pass it, and the
// sea beyond shows there is nothing more to drive to.
void BuildEdge(GameObject& city, float west, float east, float south, float north) {
  const float h = kEdgeWallHeight, t = 3;
  const float midX = (east + west) / 2, midZ = (north + south) / 2;
  // Adding the thickness twice makes the walls overlap at the corners, so no gap is left there.
  // Their inner faces lie exactly on the world's bounds.
  const float width = east - west + 2 * t, depth = north - south + 2 * t;
  Box(city, "EdgeWallNorth", LevelLook("barrier"), {midX, h / 2, north + t / 2}, {width, h, t},
      true);
  Box(city, "EdgeWallSouth", LevelLook("barrier"), {midX, h / 2, south - t / 2}, {width, h, t},
      true);
  Box(city, "EdgeWallWest", LevelLook("barrier"), {west - t / 2, h / 2, midZ}, {t, h, depth}, true);
  Box(city, "EdgeWallEast", LevelLook("barrier"), {east + t / 2, h / 2, midZ}, {t, h, depth}, true);
  // The extra is shared by both sides, so the water reaches 800 units past the walls in each
  // direction.
  constexpr float kSea = 1600;
  Box(city, "Sea", LevelLook("water"), {midX, -1.6f, midZ}, {width + kSea, 0.1f, depth + kSea},
      false);
}

void BuildGround(GameObject& city, const CityLooks&) {
  const float west = kWorldWest, east = kWorldEast, south = kWorldSouth, north = kWorldNorth;
  // The river is taken to be one block row deep; a second river row in the plan would not widen
  // it.
  const float riverS = RiverSouth(), riverN = riverS + kBlockSize;
  const float width = east - west, midX = (east + west) / 2;
  // The collider is 1 thick and centred at -0.5, which puts its top at 0. The two halves stop at
  // the banks and leave the river channel open.
  Solid(city, "GroundSouth", {midX, -0.5f, (south + riverS) / 2}, {width, 1, riverS - south});
  Solid(city, "GroundNorth", {midX, -0.5f, (riverN + north) / 2}, {width, 1, north - riverN});
  GroundSurface(city, west, east, south, riverS);
  GroundSurface(city, west, east, riverN, north);
  // The bed's top is at -6, and the water above it is not solid, so a car that goes over the bank
  // sinks through the surface and lands on the bed.
  Box(city, "RiverBed", LevelLook("dirt"), {midX, -7, (riverS + riverN) / 2},
      {width, 2, kBlockSize}, true);
  Box(city, "River", LevelLook("water"), {midX, -1.6f, (riverS + riverN) / 2},
      {width, 0.1f, kBlockSize}, false);
  // Walls along both banks keep a car out of the water unless it jumps.
  for (float z : {riverS + 0.4f, riverN - 0.4f})
    for (int s = 0; s < kBlocksX; ++s) {
      // Each rail runs from kerb to kerb between two streets. The street openings are left for the
      // loop below, which puts a bridge or a barrier in them.
      const float x0 = StreetLine(s) + kStreetWidth / 2, x1 = StreetLine(s + 1) - kStreetWidth / 2;
      Box(city, "RiverRail", LevelLook("barrier"), {(x0 + x1) / 2, 0.5f, z}, {x1 - x0, 1, 0.6f},
          true);
    }
  BuildEdge(city, west, east, south, north);
  for (int s = 0; s <= kBlocksX; ++s) {
    const float x = StreetLine(s);
    if (Bridged(s)) {
      // The deck's top is at 0, the same as the ground's, so a car meets no step at either end.
      Box(city, "Bridge" + std::to_string(s), LevelLook("road"), {x, -0.5f, (riverS + riverN) / 2},
          {kStreetWidth, 1, kBlockSize}, true);
      for (float side : {-1.0f, 1.0f})
        Box(city, "BridgeRail", LevelLook("metal"),
            {x + side * (kStreetWidth / 2 - 0.3f), 0.6f, (riverS + riverN) / 2},
            {0.5f, 1.2f, kBlockSize}, true);
    } else {
      // A street without a bridge is closed on both banks, at the same distance from the edge as
      // the rails beside it.
      for (float z : {riverS + 0.4f, riverN - 0.4f})
        Box(city, "StreetEnd", LevelLook("hazard"), {x, 0.6f, z}, {kStreetWidth, 1.2f, 0.8f}, true);
    }
  }
}

void BuildStreets(GameObject& city, const CityLooks& look) {
  GameObject& streets = city.AddChild("Streets");
  // The lines end at the centres of the outermost streets; half a street more at each end fills
  // the corner crossings.
  const float length = 2 * kCityHalf + kStreetWidth;
  for (int s = 0; s <= kBlocksX; ++s) {
    const float line = StreetLine(s);
    // The asphalt is paint on the ground: it needs no collider of its own.
    Box(streets, "StreetNS" + std::to_string(s), LevelLook("road"), {line, 0.01f, 0},
        {kStreetWidth, 0.02f, length}, false);
    // This lies 0.002 above the north-south asphalt, and the lane marks differ by 0.001 in the
    // same way. At equal heights the two surfaces would flicker where they cross.
    Box(streets, "StreetEW" + std::to_string(s), LevelLook("road"), {0, 0.012f, line},
        {length, 0.02f, kStreetWidth}, false);
    Box(streets, "LaneNS", look.lane, {line, 0.03f, 0}, {0.25f, 0.01f, length}, false);
    Box(streets, "LaneEW", look.lane, {0, 0.031f, line}, {length, 0.01f, 0.25f}, false);
  }
  // The road out to the training grounds.
  Box(streets, "GroundsRoad", LevelLook("road"),
      {(kCityHalf + kGroundsEast) / 2, 0.012f, kGroundsRoadZ},
      {kGroundsEast - kCityHalf, 0.02f, kStreetWidth}, false);
}

// Splits the block inside its sidewalks into 2 or 3 lots each way, so it holds 4 to 9 buildings.
// The bias runs from 0 at the city's edge to 1 at its middle and raises only the upper limit of
// the height.
void BuildBuildings(GameObject& block, const CityLooks& look, std::mt19937& rng, float centreBias) {
  std::uniform_int_distribution<int> lots(2, 3);
  std::uniform_real_distribution<float> unit(0, 1);
  const int nx = lots(rng), nz = lots(rng);
  const float inner = kBlockSize - 2 * kSidewalkWidth;
  const float lotX = inner / static_cast<float>(nx), lotZ = inner / static_cast<float>(nz);
  for (int a = 0; a < nx; ++a)
    for (int b = 0; b < nz; ++b) {
      // Each side is 2 to 8 units shorter than its lot, so neighbouring buildings never touch.
      const float w = lotX - 2 - unit(rng) * 6, d = lotZ - 2 - unit(rng) * 6;
      // With bias 0 heights run from 10 to 35, with 0.5 to 65, and with 1 to 95.
      const float h = 10 + unit(rng) * (25 + 60 * centreBias);
      // The extra 0.2 stands the building on the sidewalk, whose top is at that height.
      const Vector3 at{-inner / 2 + lotX * (static_cast<float>(a) + 0.5f), h / 2 + 0.2f,
                       -inner / 2 + lotZ * (static_cast<float>(b) + 0.5f)};
      const auto& facade = look.facades[rng() % look.facades.size()];
      Box(block, "Building", facade, at, {w, h, d}, true);
      // The roof is 0.8 thick, so a centre 0.4 above the walls rests it on them. It is half a unit
      // narrower on every side and has no collider.
      Box(block, "BuildingRoof", look.roof, at + Vector3{0, h / 2 + 0.4f, 0}, {w - 1, 0.8f, d - 1},
          false);
    }
}

// Puts a pole and a lamp in each corner of the block, 1.5 units in from both edges. No collider is
// added to either here.
void BuildStreetLights(GameObject& block, const CityLooks& look) {
  const float c = kBlockSize / 2 - 1.5f;
  for (float x : {-c, c})
    for (float z : {-c, c}) {
      GameObject& pole = engine::CreatePrimitive(block, PrimitiveType::Cylinder, "StreetLight",
                                                 LevelLook("metal"));
      pole.transform.localPosition = {x, 4.2f, z};
      pole.transform.localScale = {0.25f, 8, 0.25f};
      GameObject& lamp =
          engine::CreatePrimitive(block, PrimitiveType::Sphere, "StreetLamp", look.lamp);
      lamp.transform.localPosition = {x, 8.4f, z};
      lamp.transform.localScale = {0.8f, 0.5f, 0.8f};
    }
}

// Plants at most 14 trees on a lawn that replaces the sidewalk other blocks get. Crowns are also
// listed in heavyScenery, which BuildCity passes from the component that hides objects.
void BuildPark(GameObject& block, std::mt19937& rng,
               std::vector<engine::Ref<GameObject>>& heavyScenery) {
  // Trees keep 8 units away from the block's edges, so a crown 5 wide does not hang over the
  // street.
  std::uniform_real_distribution<float> spread(-kBlockSize / 2 + 8, kBlockSize / 2 - 8);
  Box(block, "Lawn", LevelLook("grass"), {0, 0.08f, 0}, {kBlockSize, 0.16f, kBlockSize}, true);
  Box(block, "Path", LevelLook("sand"), {0, 0.17f, 0}, {kBlockSize, 0.02f, 6}, false);
  for (int t = 0; t < 14; ++t) {
    const Vector3 at{spread(rng), 0, spread(rng)};
    // The path is 6 wide, reaching 3 from the middle. A trunk at least 6 away keeps its crown, 2.5
    // in radius, clear of it. The position is drawn before the test, so a skipped tree still uses
    // up its two random numbers.
    if (std::abs(at.z) < 6) continue;
    GameObject& trunk =
        engine::CreatePrimitive(block, PrimitiveType::Cylinder, "TreeTrunk", LevelLook("wood"));
    trunk.transform.localPosition = at + Vector3{0, 2, 0};
    trunk.transform.localScale = {0.6f, 4, 0.6f};
    trunk.isStatic = true;
    trunk.AddComponent<engine::BoxCollider>();
    GameObject& crown =
        engine::CreatePrimitive(block, PrimitiveType::Sphere, "TreeCrown", LevelLook("grass"));
    crown.transform.localPosition = at + Vector3{0, 5.5f, 0};
    crown.transform.localScale = {5, 5, 5};
    // Only drawn: a device short of memory leaves the crowns out and keeps
    // the trunks the car can hit.
    heavyScenery.emplace_back(&crown);
  }
}

// Each call gives y as half the ramp's height, such as 1 for a ramp 2 high, to stand it on the
// ground.
void Ramp(GameObject& parent, const std::string& name, const Vector3& at, const Vector3& size,
          float yaw) {
  GameObject& r = engine::CreatePrimitive(parent, PrimitiveType::Wedge, name, LevelLook("ramp"));
  r.transform.localPosition = at;
  r.transform.localScale = size;
  r.transform.localRotation = engine::Euler(0, yaw, 0);
  r.isStatic = true;
  // The collider follows the wedge's slope; a box would stop the car like a wall.
  r.AddComponent<engine::MeshCollider>();
}

void BuildStuntPark(GameObject& block, GameObject& stunts) {
  Box(block, "StuntFloor", LevelLook("concrete"), {0, 0.05f, 0}, {kBlockSize, 0.1f, kBlockSize},
      true);
  GameObject& park = stunts.AddChild("StuntPark");
  // The ramps hang under the separate stunts object, not the block, so they need the block's
  // position copied. That works because BuildCity leaves both the city and the stunts roots
  // unmoved.
  park.transform.localPosition = block.transform.localPosition;
  Ramp(park, "Kicker", {0, 1, -25}, {8, 2, 10}, 0);
  Ramp(park, "BigRamp", {-25, 2.5f, 10}, {10, 5, 18}, 0);
  Ramp(park, "SideRamp", {25, 1.5f, 10}, {8, 3, 12}, 180);
  Ramp(park, "StreetKicker", {0, 0.75f, 25}, {8, 1.5f, 8}, 90);
}

}  // namespace

// Declared outside the unnamed namespace to have external linkage; inside it, this would name a
// different function, private to this source.
GameObject& MarkerAt(GameObject& parent, const std::string& zoneName, const engine::Color& colour,
                     const Vector3& at);

namespace {

// The streets' centre lines, as the city lays them out.
void LayRoads(game::CityRoads& roads) {
  const float first = StreetLine(0), last = StreetLine(kBlocksX);
  for (int s = 0; s <= kBlocksX; ++s) {
    const float line = StreetLine(s);
    // An east-west street never crosses the river, so one segment covers it. North-south streets
    // are cut at every block row, so that only the river piece is dropped where there is no
    // bridge.
    roads.segments.push_back({{first, 0, line}, {last, 0, line}});
    for (int j = 0; j < kBlocksZ; ++j)
      if (!RiverRow(j) || Bridged(s))
        roads.segments.push_back({{line, 0, StreetLine(j)}, {line, 0, StreetLine(j + 1)}});
  }
  roads.segments.push_back(
      {{kCityHalf + kStreetWidth / 2, 0, kGroundsRoadZ}, {kGroundsEast, 0, kGroundsRoadZ}});
  // The bounds reach 10 units past the edge walls' inner faces on every side.
  roads.worldMin = {kWorldWest - 10, kWorldSouth - 10};
  roads.worldMax = {kWorldEast + 10, kWorldNorth + 10};
}

}  // namespace

// Builds everything under two roots, City and Stunts, and returns pointers into the scene. A part
// whose letter is absent from the plan keeps its default value in the result.
CityParts BuildCity(engine::Scene& scene) {
  CityParts parts;
  const CityLooks look = MakeLooks();
  GameObject& city = scene.CreateObject("City");
  parts.root = &city;
  LayRoads(city.AddComponent<game::CityRoads>());
  GameObject& stunts = scene.CreateObject("Stunts");
  parts.stunts = &stunts;
  BuildGround(city, look);
  BuildStreets(city, look);
  // A fixed seed gives the same buildings and trees on every run, as long as blocks are visited in
  // the same order and draw the same amount.
  std::mt19937 rng(kCitySeed);
  int furniture = 0;
  // Created before the blocks, since parks add their tree crowns to its list as they are built.
  auto& hider = city.AddChild("HidingObjectsForOneGB").AddComponent<game::HidingObjectsForOneGB>();
  for (int j = 0; j < kBlocksZ; ++j)
    for (int i = 0; i < kBlocksX; ++i) {
      const char kind = BlockKind(i, j);
      // River blocks get no object: BuildGround has already made the bed, the water and the banks.
      if (kind == 'W') continue;
      GameObject& block = city.AddChild("Block" + std::to_string(i) + "_" + std::to_string(j));
      block.transform.localPosition = BlockCentre(i, j);
      const float fromCentre = glm::length(glm::vec2(BlockCentre(i, j).x, BlockCentre(i, j).z));
      // Falls evenly from 1 at the city's middle to 0 at kCityHalf. Corner blocks can lie farther
      // out than that, so the result is held at 0 to keep building heights from shrinking below
      // their range.
      const float centreBias = std::max(0.0f, 1 - fromCentre / kCityHalf);
      if (kind != 'P')
        Box(block, "Sidewalk", LevelLook("concrete"), {0, 0.1f, 0}, {kBlockSize, 0.2f, kBlockSize},
            true);
      switch (kind) {
        case 'B':
          BuildBuildings(block, look, rng, centreBias);
          break;
        case 'P':
          BuildPark(block, rng, hider.Objects);
          break;
        case 'S':
          BuildStuntPark(block, stunts);
          break;
        case 'D':
          // Each marker sits at its block's centre. If a letter occurs twice, both markers are
          // built but the pointer keeps only the later one.
          parts.driftMarker = &MarkerAt(block, "DriftCollider", Rgb(255, 60, 200), {0, 0, 0});
          break;
        case 'K':
          parts.parkingMarker = &MarkerAt(block, "Parking", Rgb(60, 160, 255), {0, 0, 0});
          break;
        case 'N':
          parts.raceMarker = &MarkerAt(block, "RaceCollider", Rgb(255, 200, 40), {0, 0, 0});
          break;
        case 'Y':
          parts.dayRaceMarker = &MarkerAt(block, "DayRaceCollider", Rgb(90, 255, 90), {0, 0, 0});
          break;
        case 'H':
          // A world position, unlike the block's local contents: in the street east of the block,
          // three quarters of a street's width past its edge, and slightly above the ground.
          parts.spawn =
              BlockCentre(i, j) + Vector3{kBlockSize / 2 + kStreetWidth * 0.75f, 0.3f, -30};
          break;
        default:
          break;
      }
      if (kind != 'P') BuildStreetLights(block, look);
      BuildStreetFurniture(block, kind, furniture);
    }
  // Only markers that were built enter the list, so its readers need no null checks.
  for (auto* m :
       {&parts.driftMarker, &parts.parkingMarker, &parts.raceMarker, &parts.dayRaceMarker})
    if (*m) parts.markers.push_back(*m);
  BuildLightAvenue(city);
  GameObject& beacon = engine::CreatePrimitive(
      city, PrimitiveType::Cylinder, "RouteBeacon",
      Material::Create("RouteBeacon", Rgb(60, 255, 230), engine::Shader::Find("Unlit/Color")));
  beacon.transform.localScale = {2.5f, 60, 2.5f};
  // Starts hidden; the pointer in the result lets the caller move it and show it.
  beacon.SetActive(false);
  parts.beacon = &beacon;
  // Drawn only, since the ground's collider beneath carries the car. It is 280 wide and centred
  // 150 short of kGroundsEast, so it ends 10 units before it.
  parts.floor = &Box(city, "Floor", LevelLook("concrete"), {kGroundsEast - 150, 0.02f, 0},
                     {280, 0.02f, 160}, false);
  return parts;
}

}  // namespace content::open_world
