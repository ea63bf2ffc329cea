#include "engine/graphics/mesh_detail.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct Level {
  float belowPixels;  // used under this pixel radius
  std::shared_ptr<Mesh> mesh;
};

// Finest first. Each coarser copy is used while its outline stays within
// 0.9 px of the true shape (an n-sided circle of r pixels strays r(1 - cos(pi/n));
// a sphere's facets stray both ways at once, a torus's by its ring and its tube).
struct Ladder {
  const std::shared_ptr<Mesh>* full = nullptr;
  std::array<Level, 4> levels;
};

const std::array<Ladder, 3>& Ladders() {
  static const std::array<Ladder, 3> kLadders = {
      Ladder{&Mesh::Shared(PrimitiveType::Sphere),
             {Level{30, Mesh::Sphere(0.5f, 16, 10)}, Level{18, Mesh::Sphere(0.5f, 12, 8)},
              Level{4.9f, Mesh::Sphere(0.5f, 6, 4)}, Level{2.3f, Mesh::Sphere(0.5f, 4, 3)}}},
      Ladder{
          &Mesh::Shared(PrimitiveType::Cylinder),
          {Level{46, Mesh::Cylinder(0.5f, 1.0f, 16)}, Level{26, Mesh::Cylinder(0.5f, 1.0f, 12)},
           Level{6.7f, Mesh::Cylinder(0.5f, 1.0f, 6)}, Level{3.1f, Mesh::Cylinder(0.5f, 1.0f, 4)}}},
      Ladder{&Mesh::Shared(PrimitiveType::Torus),
             {Level{58, Mesh::Torus(0.5f, 0.1f, 360, 24, 10)},
              Level{30, Mesh::Torus(0.5f, 0.1f, 360, 16, 8)},
              Level{24, Mesh::Torus(0.5f, 0.1f, 360, 16, 6)},
              Level{9, Mesh::Torus(0.5f, 0.1f, 360, 8, 4)}}},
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

float MeshDetail::RoundReach(const std::shared_ptr<Mesh>& mesh, const Vector3& extents) {
  const float largest = std::max({extents.x, extents.y, extents.z});
  if (mesh != Mesh::Shared(PrimitiveType::Cylinder)) return largest;
  // A cylinder's facets go round its axis, whichever way it lies: the middle
  // of its three half sizes is its radius (a pole's, a pipe's, a disc's).
  return std::max(std::min(extents.x, extents.y),
                  std::min(std::max(extents.x, extents.y), extents.z));
}

float MeshDetail::PixelRadius(float reach, float distance, float pixelsPerMetre, float nearPlane) {
  return reach * pixelsPerMetre / std::max(distance - reach, std::max(nearPlane, 1e-4f));
}

}  // namespace engine
