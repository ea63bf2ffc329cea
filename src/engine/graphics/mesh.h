#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bounds.h"

namespace engine {

enum class PrimitiveType { Cube, Wedge, Cylinder, Sphere, Plane, Torus, Tube };

// A range of indices drawn with one material of the renderer.
struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
};

// Triangles with normals and texture coordinates, optionally per-vertex
// colours. Meshes are shared: many renderers may draw one mesh, and the
// shared primitives (Mesh::Shared) let the front end draw them in batches.
// Whoever edits the arrays calls MarkModified() so the front end uploads again.
class Mesh {
 public:
  explicit Mesh(std::string name) : name(std::move(name)) {}

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;  // empty, or one per vertex
  std::vector<uint32_t> indices;
  // Empty means one sub-mesh over every index.
  std::vector<SubMesh> subMeshes;

  const Bounds& bounds() const { return bounds_; }
  uint64_t version() const { return version_; }
  size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
  SubMesh GetSubMesh(size_t index) const;

  void RecalculateBounds();
  // Smooth normals from the triangles (shared vertices blend their faces).
  void RecalculateNormals();
  // Recomputes bounds and bumps the version.
  void MarkModified();
  // True when every index names a vertex and the arrays agree in length;
  // otherwise logs what is wrong (the front end then skips the mesh).
  bool Validate() const;
  // True when every triangle's corners share one normal and one colour, as a
  // box's faces do: its lighting can then be taken from any one corner.
  // Only for a mesh that validates.
  bool FlatFaces() const;

  // Unit primitives, centred on the origin and built on every call:
  // Cube 1x1x1; Wedge a ramp 1 wide, 1 long and 1 high rising toward +Z;
  // Cylinder of radius 0.5 and height 1 along Y; Sphere of radius 0.5;
  // Plane 1x1 in XZ facing up; Torus of ring radius 0.5 and tube radius
  // 0.1 around Y; Tube a pipe of radius 0.5, wall 0.1 and height 1 along Y.
  static std::shared_ptr<Mesh> Create(PrimitiveType type);
  // One mesh per primitive for the whole process: prefer it for scenery, so
  // the front end draws thousands of boxes in a handful of batches.
  static const std::shared_ptr<Mesh>& Shared(PrimitiveType type);

  static std::shared_ptr<Mesh> Box(const Vector3& size);
  static std::shared_ptr<Mesh> Wedge(const Vector3& size);
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
  static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions = 1);
  // A ring around Y; arcDegrees below 360 gives an open arc starting at +X
  // and turning toward +Z (a half-pipe or a loop section).
  static std::shared_ptr<Mesh> Torus(float ringRadius, float tubeRadius, float arcDegrees = 360,
                                     int ringSegments = 32, int tubeSegments = 12);
  // A pipe along Y between inner and outer radius over an arc, with its
  // inside surface facing in: the road of a loop when turned about X.
  static std::shared_ptr<Mesh> Tube(float outerRadius, float innerRadius, float height,
                                    float arcDegrees = 360, int segments = 32);

 private:
  Bounds bounds_;
  uint64_t version_ = 1;
};

}  // namespace engine
