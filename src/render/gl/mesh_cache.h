#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/mesh.h"
#include "render/gl/gl_object.h"

namespace render {

// Attribute slots shared by every scene program.
enum MeshAttribute : GLuint {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kColor = 3,
  kModel0 = 4,  // the instance's model matrix takes 4 to 7
};

// A mesh on the GPU: one vertex array with interleaved vertices and indices.
struct GpuMesh {
  GlObject vertexArray;
  GlObject vertices;
  GlObject indices;
  uint64_t version = 0;
  bool valid = false;
  bool flatFaces = false;  // see engine::Mesh::FlatFaces
};

// GPU copies of engine meshes, uploaded on first use and when a mesh's
// version moves on. A mesh that fails Validate() is skipped (logged once per
// version).
class MeshCache {
 public:
  const GpuMesh* Get(const std::shared_ptr<engine::Mesh>& mesh);
  void Sweep();
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<engine::Mesh> source;
    GpuMesh gpu;
  };
  static void Upload(GpuMesh& gpu, const engine::Mesh& mesh);

  std::unordered_map<const engine::Mesh*, Entry> entries_;
};

}  // namespace render
