#pragma once

#include <memory>

#include "engine/graphics/mesh.h"

namespace engine {

// Coarser copies of the shared round primitives (sphere, cylinder, torus) for
// when they cover few pixels: a lamp globe a hundred metres off needs a dozen
// facets, not hundreds of triangles. Each copy is coarse only as far as its
// outline stays within a pixel of the true one.
class MeshDetail {
 public:
  // The mesh to draw for `mesh` when its bounding radius spans `pixelRadius`
  // pixels on screen: a coarser copy of a shared primitive when small enough,
  // otherwise `mesh` itself.
  static const std::shared_ptr<Mesh>& For(const std::shared_ptr<Mesh>& mesh, float pixelRadius);
  // The half size that rounds `mesh`'s facets, from the half sizes of its
  // bounds: a tall thin pole is round only across its width.
  static float RoundReach(const std::shared_ptr<Mesh>& mesh, const Vector3& extents);
  // How many pixels a bound of half size `reach` spans at `distance` (centre
  // to eye) at the least, with `pixelsPerMetre` the pixels a metre spans one
  // metre from the eye; an eye within the bound gets the near plane's figure.
  static float PixelRadius(float reach, float distance, float pixelsPerMetre, float nearPlane);
  // Below this, an object is too small to show at all.
  static constexpr float kVisiblePixelRadius = 0.5f;
};

}  // namespace engine
