#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace content::open_world {

// The city as a grid of blocks, south row first, west block first:
//   B buildings   P park       S stunt park (ramps)   W river (bridged)
//   D drift start K parking    N night race           Y day race
//   H the home square the car starts beside
// Streets run between all blocks; the river's streets are bridges on every
// second column.
inline constexpr std::array<std::string_view, 10> kCityRows = {
    "BBBBPBBBBB",  //
    "BBDBBBBSBB",  //
    "BPBBBBPBBB",  //
    "BBBSBHBBKB",  //
    "BBBBBBBBBB",  //
    "BPBNBBYBPB",  //
    "WWWWWWWWWW",  //
    "BBBPBBBSBB",  //
    "BSBBBBBBBB",  //
    "BBBBPBBBBB",  //
};
inline constexpr float kBlockSize = 90;    // metres, kerb to kerb
inline constexpr float kStreetWidth = 20;  // metres
inline constexpr float kBlockPitch = kBlockSize + kStreetWidth;
inline constexpr float kSidewalkWidth = 8;
inline constexpr int kBlocksX = 10, kBlocksZ = 10;
// The city spans -kCityHalf..kCityHalf on both axes, streets on its edges.
inline constexpr float kCityHalf = kBlocksX * kBlockPitch / 2;
// Training grounds east of the city, where the mission courses are laid.
inline constexpr float kGroundsEast = kCityHalf + 400;
inline constexpr float kGroundsRoadZ = -200;  // the road out to the grounds
// The world's ground, walled round: the city, its margins and the grounds.
inline constexpr float kWorldWest = -kCityHalf - 60, kWorldEast = kGroundsEast + 60;
inline constexpr float kWorldSouth = -kCityHalf - 60, kWorldNorth = kCityHalf + 60;
inline constexpr float kEdgeWallHeight = 6;
inline constexpr int kTrafficCars = 24;
inline constexpr uint32_t kCitySeed = 20261223;

engine::Vector3 BlockCentre(int i, int j);
// Street line positions: index 0..kBlocksX along x (or z).
float StreetLine(int index);
char BlockKind(int i, int j);

// What the city built that the scene's controller and HUD wire up.
struct CityParts {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> stunts;
  std::vector<engine::Ref<engine::GameObject>> markers;  // every mission marker
  engine::Ref<engine::GameObject> driftMarker, parkingMarker, raceMarker, dayRaceMarker;
  engine::Ref<engine::GameObject> floor;
  engine::Ref<engine::GameObject> beacon;  // stands over the route's target
  engine::Vector3 spawn{0, 0, 0};
  float spawnYaw = 0;
};

// The static city: ground, river and bridges, streets, blocks and what
// stands on them, the light avenue and the mission markers.
CityParts BuildCity(engine::Scene& scene);
// The moving traffic on its block loops, one event car among them.
void BuildTraffic(engine::Scene& scene, engine::GameObject& city);

}  // namespace content::open_world
