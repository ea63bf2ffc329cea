#include "engine/graphics/mesh_detail.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct Level {
  float belowPixels;  // used under this pixel radius
  std::shared_ptr<Mesh> mesh;
};

// Finest first. An n-sided outline of radius r pixels strays r(1 - cos(pi/n))
// from the circle: under a pixel for 12 sides up to 20 px, 6 sides up to 5 px.
struct Ladder {
  const std::shared_ptr<Mesh>* full = nullptr;
  std::array<Level, 2> levels;
};

const std::array<Ladder, 3>& Ladders() {
  static const std::array<Ladder, 3> kLadders = {
      Ladder{&Mesh::Shared(PrimitiveType::Sphere),
             {Level{20, Mesh::Sphere(0.5f, 12, 8)}, Level{5, Mesh::Sphere(0.5f, 6, 4)}}},
      Ladder{&Mesh::Shared(PrimitiveType::Cylinder),
             {Level{20, Mesh::Cylinder(0.5f, 1.0f, 12)}, Level{5, Mesh::Cylinder(0.5f, 1.0f, 6)}}},
      Ladder{&Mesh::Shared(PrimitiveType::Torus),
             {Level{20, Mesh::Torus(0.5f, 0.1f, 360, 16, 6)},
              Level{5, Mesh::Torus(0.5f, 0.1f, 360, 8, 4)}}},
  };
  return kLadders;
}

}  // namespace

const std::shared_ptr<Mesh>& MeshDetail::For(const std::shared_ptr<Mesh>& mesh, float pixelRadius) {
  for (const Ladder& ladder : Ladders()) {
    if (mesh != *ladder.full) continue;
    const std::shared_ptr<Mesh>* pick = &mesh;
    for (const Level& level : ladder.levels)
      if (pixelRadius < level.belowPixels) pick = &level.mesh;
    return *pick;
  }
  return mesh;
}

float MeshDetail::PixelRadius(float reach, float distance, float pixelsPerMetre, float nearPlane) {
  return reach * pixelsPerMetre / std::max(distance - reach, std::max(nearPlane, 1e-4f));
}

}  // namespace engine
