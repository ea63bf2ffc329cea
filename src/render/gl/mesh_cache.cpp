/*
 * Keeps one GPU copy per engine mesh, keyed by the mesh's address. Get compares the stored version
 * with the mesh's and calls Upload when they differ, which packs the separate arrays into
 * interleaved vertices and records the layout in a vertex array. Entries hold their mesh weakly,
 * so the cache doesn't keep meshes alive; Sweep drops the entries whose mesh is gone.
 */
#include "render/gl/mesh_cache.h"

#include <vector>

#include "engine/graphics/colors.h"
#include "render/gl/gl_object.h"

namespace render {

namespace {
struct PackedVertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};
// 12 + 12 + 8 + 4 bytes, so no padding slips into the stride handed to GL.
static_assert(sizeof(PackedVertex) == 36);
}  // namespace

const GpuMesh* MeshCache::Get(const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh) return nullptr;
  Entry& e = entries_[mesh.get()];
  // A new mesh can be allocated at the address of a freed one; the weak pointer tells them apart,
  // and version 0 marks the copy as stale.
  if (e.source.lock() != mesh) {
    e.source = mesh;
    e.gpu.version = 0;
  }
  if (e.gpu.version != mesh->version()) Upload(e.gpu, *mesh);
  return e.gpu.valid ? &e.gpu : nullptr;
}

void MeshCache::Upload(GpuMesh& gpu, const engine::Mesh& mesh) {
  // Stored before the check, so a mesh that fails is not validated again until its version
  // changes.
  gpu.version = mesh.version();
  gpu.valid = mesh.Validate() && !mesh.indices.empty();
  if (!gpu.valid) return;
  gpu.flatFaces = mesh.FlatFaces();
  std::vector<PackedVertex> packed(mesh.vertices.size());
  const bool colored = !mesh.colors.empty();
  for (size_t i = 0; i < packed.size(); ++i) {
    PackedVertex& p = packed[i];
    const engine::Vector3& v = mesh.vertices[i];
    const engine::Vector3& n = mesh.normals[i];
    // Opaque white stands in where the mesh has no colours, as the colour attribute is enabled for
    // every mesh.
    p = {{v.x, v.y, v.z}, {n.x, n.y, n.z}, {mesh.uv[i].x, mesh.uv[i].y}, {255, 255, 255, 255}};
    if (colored) {
      const engine::Color& c = mesh.colors[i];
      p.color[0] = engine::ToByte(c.r);
      p.color[1] = engine::ToByte(c.g);
      p.color[2] = engine::ToByte(c.b);
      p.color[3] = engine::ToByte(c.a);
    }
  }
  if (!gpu.vertexArray) {
    gpu.vertexArray = GlObject(GlKind::VertexArray);
    gpu.vertices = GlObject(GlKind::Buffer);
    gpu.indices = GlObject(GlKind::Buffer);
  }
  // Bound first, because the index buffer binding and the attribute pointers below are recorded in
  // the bound vertex array.
  glBindVertexArray(gpu.vertexArray.id());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
               packed.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  constexpr GLsizei stride = sizeof(PackedVertex);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        BufferOffset(offsetof(PackedVertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        BufferOffset(offsetof(PackedVertex, normal)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        BufferOffset(offsetof(PackedVertex, uv)));
  glEnableVertexAttribArray(kColor);
  // GL_TRUE scales the bytes to 0..1, so 255 arrives in the shader as 1.0.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        BufferOffset(offsetof(PackedVertex, color)));
  // A 4x4 matrix fills four slots, and divisor 1 advances them once per instance. Their pointers
  // are not set here: the drawing code has to aim them at its matrices.
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(kModel0 + i);
    glVertexAttribDivisor(kModel0 + i, 1);
  }
  glBindVertexArray(0);
}

// Erasing an entry deletes its GL names, so a GpuMesh pointer from Get must not be kept past this
// once its mesh is gone.
void MeshCache::Sweep() {
  std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace render
