#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/graphics/mesh.h"
#include "render/gl/gl_object.h"
#include "render/gl/mesh_cache.h"
#include "render/gl/texture_cache.h"
#include "render/scene/occlusion_buffer.h"
#include "render/scene/sky_grid.h"

namespace engine {
class Camera;
class Graphics;
class Material;
class MeshRenderer;
struct RenderSettings;
}  // namespace engine

namespace render {

// A rectangle of the window in GL pixels, from its bottom-left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

// Draws the current engine's scene for every camera, lowest depth first:
// opaque meshes in instanced batches, the sky behind them, blob shadows,
// transparent meshes back to front, particles, then the camera's screen
// effects.
class SceneRenderer {
 public:
  SceneRenderer(TextureCache& textures, MeshCache& meshes);
  ~SceneRenderer();
  // Compiles the programs; false (and logged errors) when the driver refuses.
  bool Init();
  // Culls and batches what each camera sees into `frame`, touching no GL, so
  // it can run while the driver still draws the frame before.
  void Prepare(const PixelRect& frame);
  // Draws what Prepare gathered for this frame, preparing first if it has not.
  void Draw(const PixelRect& frame);

  struct Stats {
    int cameras = 0;
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;
    int occluded = 0;  // in view but wholly behind big boxes
    int shadows = 0;
    int shadowCasters = 0;  // drawn into the shadow map
    int particles = 0;
  };
  const Stats& stats() const { return stats_; }
  // Leaving out what lies wholly behind big boxes; on unless turned off.
  void SetOcclusionCulling(bool on) { occlusionCulling_ = on; }
  // LOW takes the cheap paths a CPU rasteriser needs; HIGH draws the sun's
  // shadows from a shadow map instead of blobs and filters textures
  // anisotropically. Takes effect from the next frame.
  void SetQuality(engine::GraphicsQuality quality);
  engine::GraphicsQuality quality() const { return quality_; }
  // Mesa's llvmpipe and softpipe, or SwiftShader: the current context
  // rasterises on the CPU.
  static bool IsSoftwareRenderer();

 private:
  enum class Look { Lit, Reflective, Unlit };
  struct Program {
    GlProgram gl;
    bool tried = false;
    GLint viewProjection, toSun, sunColor, ambient, textureTransform, color, emission, texture,
        cameraPosition, cameraForward, fog, fogColor, reflectivity, skyTop, skyHorizon, skyGround,
        shadowMatrix, shadowMap, shadowBias;
    uint64_t pass = 0;
  };
  struct Instance {
    engine::Matrix4 model;
    float distance;
  };
  struct Batch {
    std::shared_ptr<engine::Mesh> mesh;
    engine::SubMesh sub;
    const engine::Material* material;
    std::vector<Instance> instances;
    float nearest;  // distance of its nearest instance
    float reach;    // half size of its largest instance
    bool fogged;    // false when every instance lies nearer than the fog
  };
  struct Blended {
    std::shared_ptr<engine::Mesh> mesh;
    engine::SubMesh sub;
    const engine::Material* material;
    engine::Matrix4 model;
    float distance;
    uint32_t instance = 0;
  };
  struct View {
    engine::Matrix4 viewProjection;
    engine::Vector3 position;
    engine::Vector3 right, up, forward;
    float aspect;
    float pixelsPerMetre;
    bool orthographic;
  };

  struct BatchKey {
    const engine::Mesh* mesh;
    const engine::Material* material;
    uint32_t indexStart;
    bool fogged;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const {
      return std::hash<const void*>()(k.mesh) * 31 + std::hash<const void*>()(k.material) * 7 +
             k.indexStart * 2 + (k.fogged ? 1 : 0);
    }
  };
  // One camera's share of a frame, gathered by Prepare; only valid until the
  // frame is drawn, as it points at the scene's cameras and materials.
  struct Pass {
    const engine::Camera* camera = nullptr;
    PixelRect area;
    View view{};
    // Reused every frame so drawing allocates little once warmed up.
    std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex;
    std::vector<Batch> batches;
    std::vector<size_t> batchOrder;
    size_t batchesUsed = 0;
    std::vector<Blended> blended;
  };

  void PrepareCamera(const engine::Camera& camera, const PixelRect& frame);
  void DrawPass(Pass& pass);
  void Collect(Pass& pass);
  void Clear(const engine::Camera& camera, const PixelRect& area);
  void DrawBatches(const Pass& pass);
  void DrawBlended(const Pass& pass);
  void DrawSky(const engine::Camera& camera, const View& view, int height);
  void DrawSkyGrid(const View& view, const engine::Vector3& right, const engine::Vector3& up,
                   int height);
  void DrawShadows(const View& view);
  void DrawParticles(const View& view);
  void DrawScreenEffects(const engine::Camera& camera, const PixelRect& area);
  Program* UseFor(const engine::Material& material, bool textured, bool fogged, bool flatFaces);
  bool Build(Program& p, Look look, bool textured, int fog, bool flatFaces);
  void SetFrameUniforms(Program& p);
  void SetMaterialUniforms(Program& p, const engine::Material& m, GLuint texture,
                           const engine::Vector4& tint = engine::Vector4(1));
  void DrawInstances(const GpuMesh& mesh, const engine::SubMesh& sub, uint32_t first,
                     uint32_t count) {
    DrawInstances(mesh, sub, first, count, instanceBuffer_);
  }
  void DrawInstances(const GpuMesh& mesh, const engine::SubMesh& sub, uint32_t first,
                     uint32_t count, const GlObject& instances);
  void UploadInstances(Pass& pass);
  bool Occludes(const engine::MeshRenderer& r, float pixelRadius) const;
  void PrepareShadowMap(const View& view);
  void DrawShadowMap();
  bool EnsureShadowMap();
  void BuildSkyGrid();

  TextureCache& textures_;
  MeshCache& meshes_;
  // By look (3), texture (2), fog mode (4) and flat faces (2), built when
  // first needed.
  std::array<Program, 48> programs_;
  GlProgram gradientSky_, exactSky_, skyTextured_, sprite_, spriteTextured_, radialBlur_, tint_;
  GlObject instanceBuffer_, spriteArray_, spriteBuffer_, emptyArray_, frameCopy_;
  GlObject skyGridArray_, skyGridVertices_, skyGridIndices_, skyPixelIndices_;
  SkyGrid skyGrid_;
  int frameCopyWidth_ = 0, frameCopyHeight_ = 0;
  GlObject frameCopyFramebuffer_;
  GLuint frameCopyFramebufferFor_ = 0;
  GLsizeiptr instanceCapacity_ = 0;
  std::unique_ptr<engine::Material> fallback_;

  // What a camera has in view before occlusion, reused every frame.
  struct Seen {
    const engine::MeshRenderer* renderer;
    engine::Matrix4 model;
    engine::Bounds box;
    float distance, reach, pixelRadius;
  };
  std::vector<Seen> seen_;
  OcclusionBuffer occlusion_;
  bool occlusionCulling_ = true;

  std::vector<Pass> passes_;
  size_t passesUsed_ = 0;
  bool prepared_ = false;
  PixelRect preparedFrame_;
  const engine::Graphics* preparedFor_ = nullptr;
  uint64_t preparedStep_ = 0;
  std::vector<engine::Matrix4> instanceData_;
  std::vector<float> spriteData_;

  const engine::RenderSettings* settings_ = nullptr;
  View view_{};
  engine::Vector3 toSun_{0, 1, 0};
  engine::Vector3 sunColor_{0, 0, 0};
  uint64_t pass_ = 0;
  engine::GraphicsQuality quality_ = engine::GraphicsQuality::Medium;
  // LOW's shortcuts: the nearer mipmap level only, paint reflected per
  // corner, faint noise as its mean colour, the opaque pass flushed in parts.
  bool cheapPaths_ = false;
  bool sunShadows_ = false;
  // A CPU rasteriser takes up to a second a frame over anisotropic filtering
  // of a large ground texture seen at a slant (and a game frame of plain
  // mipmaps is a twentieth of that): HIGH filters without it there.
  bool softwareRaster_ = false;
  float HighAnisotropy() const;

  // What the sun sees round the main camera, drawn before the scene.
  struct Caster {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Matrix4 model;
  };
  std::vector<Caster> casters_;
  std::vector<engine::Matrix4> casterData_;
  GlProgram shadowProgram_;
  GlObject shadowFramebuffer_, shadowDepth_, shadowInstances_;
  GLsizeiptr shadowCapacity_ = 0;
  bool shadowMapFailed_ = false;
  bool shadowPrepared_ = false;
  engine::Matrix4 sunViewProjection_{1.0f};
  engine::Matrix4 shadowMatrix_{1.0f};  // world to shadow-map texture space
  Stats stats_;
};

}  // namespace render
