/*
 * Draws the engine's cameras with OpenGL in two stages. Prepare reads the scene on the CPU:
 * cameras not painted over get a Pass of culled, batched and sorted instances, and the sun's
 * shadow casters are gathered round the largest perspective view. Draw turns that into GL calls,
 * the shadow map first and the passes after it, and prepares again if the frame, the engine or the
 * step has changed. Init has to run first, with a GL context current. Scene shader variants are
 * built when a material first needs them, and the quality level shapes their defines.
 */
#include "render/scene/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_detail.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_renderer.h"
#include "engine/graphics/render_settings.h"
#include "render/scene/scene_shaders.h"

namespace render {

using engine::Color;
using engine::Matrix4;
using engine::PrimitiveType;
using engine::ShaderKind;
using engine::Vector3;

namespace {

// Puts the shared sky code in place of its mark, so that different shaders can compute the same
// sky. Only the first mark is replaced, and a source without one comes back unchanged.
std::string WithSky(const char* source) {
  std::string s(source);
  const std::string mark = "SKY_FUNCTION";
  const size_t at = s.find(mark);
  if (at != std::string::npos) s.replace(at, mark.size(), shaders::kSkyFunction);
  return s;
}

void SetColor3(GLint at, const Color& c, float scale = 1.0f) {
  glUniform3f(at, c.r * scale, c.g * scale, c.b * scale);
}

// Decides which path a surface takes: a blended one is sorted by distance and drawn on its own
// after the sky, while the rest go into instanced batches.
bool Blends(ShaderKind k) {
  return k == ShaderKind::Transparent || k == ShaderKind::Additive;
}

// Texels of the sun's shadow map along each side, and the metres round the
// camera it covers.
constexpr int kShadowMapSize = 1024;
// Half the side of the covered square: 90 m are spread over 1024 texels, about 8.8 cm each.
constexpr float kShadowReach = 45;
// Room above and below the covered ground for what casts into it.
constexpr float kShadowDepth = 120;
// Casters smaller than this leave no shadow worth the drawing.
constexpr float kMinCasterReach = 0.1f;
// Unit 0 belongs to the material's texture, so the map can stay bound here while the materials
// change.
constexpr GLint kShadowTextureUnit = 1;
// Metres a surface stands in front of its own depth, so it does not shadow itself.
constexpr float kShadowBias = 0.08f;

// Flushes an opaque scene is split into on a software rasteriser; more pay
// for the hand-over more often than they gain.
constexpr uint64_t kRasterParts = 4;
// Boxes smaller than this on screen hide too little to be worth drawing into
// the occlusion picture.
constexpr float kOccluderPixelRadius = 24;
// The vertex layout set in Init, PushCorner and the vertex counts of the sprite draws all have to
// agree with this.
constexpr int kSpriteFloats = 9;  // position 3, corner 2, colour 4
// Taps along a slant for HIGH's textures on a GPU.
constexpr float kHighAnisotropy = 8;

}  // namespace

float SceneRenderer::HighAnisotropy() const {
  return softwareRaster_ ? 1.0f : kHighAnisotropy;
}

bool SceneRenderer::IsSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // GL gives null when no context is current or the query fails. The answer is then the same as
  // for a GPU, and Init would start on High.
  if (!name) return false;
  const std::string renderer(name);
  for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader"})
    if (renderer.find(soft) != std::string::npos) return true;
  return false;
}

// Throws away the scene programs and rebuilds only the plain lit one at once, so that a failure is
// logged here; UseFor builds the others as materials ask for them. Choosing the current level
// again returns early once that first program has been tried.
void SceneRenderer::SetQuality(engine::GraphicsQuality quality) {
  if (quality == quality_ && programs_[0].tried) return;
  quality_ = quality;
  // A CPU rasteriser pays dearly for blending two mipmap levels at every
  // pixel (a quarter of a race frame); the nearer level alone looks all but
  // the same. LOW holds that and the other shortcuts.
  cheapPaths_ = quality == engine::GraphicsQuality::Low;
  // This and cheapPaths_ have to be settled before Build runs below, because it reads both when it
  // picks the defines.
  sunShadows_ = quality == engine::GraphicsQuality::High;
  textures_.SetAnisotropy(quality == engine::GraphicsQuality::High ? HighAnisotropy() : 0);
  // The programs carry the choice in their defines: build them again.
  for (Program& p : programs_) p = Program{};
  if (!Build(programs_[0], Look::Lit, false, 0, false))
    engine::Log::Error("The scene program did not build for the new graphics quality");
}

// fallback_ serves submeshes that have no material, so a renderer set up without one is still
// drawn, in light grey.
SceneRenderer::SceneRenderer(TextureCache& textures, MeshCache& meshes)
    : textures_(textures),
      meshes_(meshes),
      fallback_(std::make_unique<engine::Material>("Default-Material")) {
  fallback_->SetColor({0.75f, 0.75f, 0.75f, 1});
}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Build(Program& p, Look look, bool textured, int fog, bool flatFaces) {
  // Set before compiling, so a variant that fails is not compiled again at each draw. UseFor then
  // finds p.gl empty and the batch is skipped.
  p.tried = true;
  // Indexed by the value of Look, so the order here has to follow that enum.
  const char* looks[] = {"", "#define REFLECTIVE\n", "#define UNLIT\n"};
  // Per pixel, the paint's reflection costs a software rasteriser several
  // times a plain surface; per corner it is all but the same on a car's panels.
  const bool perVertex = look == Look::Reflective && cheapPaths_;
  const bool shadowed = sunShadows_ && look != Look::Unlit;
  const std::string defines =
      std::string(looks[static_cast<int>(look)]) +
      (perVertex ? "#define REFLECT_PER_VERTEX\n" : "") + (textured ? "#define TEXTURED\n" : "") +
      (shadowed ? "#define SHADOWED\n" : "") + (flatFaces ? "#define FLAT_FACES\n" : "") +
      "#define FOG " + std::to_string(fog) + "\n";
  if (!p.gl.Build("scene", WithSky(shaders::kSceneVertex), WithSky(shaders::kSceneFragment),
                  defines))
    return false;
  // GL gives location -1 for a uniform the variant does not use, and ignores values set at -1. One
  // list can therefore serve all variants, and SetFrameUniforms takes a negative shadowMatrix to
  // mean that the variant has no shadows.
  p.viewProjection = p.gl.Uniform("uViewProjection");
  p.toSun = p.gl.Uniform("uToSun");
  p.sunColor = p.gl.Uniform("uSunColor");
  p.ambient = p.gl.Uniform("uAmbient");
  p.textureTransform = p.gl.Uniform("uTextureTransform");
  p.color = p.gl.Uniform("uColor");
  p.emission = p.gl.Uniform("uEmission");
  p.texture = p.gl.Uniform("uTexture");
  p.cameraPosition = p.gl.Uniform("uCameraPosition");
  p.cameraForward = p.gl.Uniform("uCameraForward");
  p.fog = p.gl.Uniform("uFog");
  p.fogColor = p.gl.Uniform("uFogColor");
  p.reflectivity = p.gl.Uniform("uReflectivity");
  p.skyTop = p.gl.Uniform("uSkyTop");
  p.skyHorizon = p.gl.Uniform("uSkyHorizon");
  p.skyGround = p.gl.Uniform("uSkyGround");
  p.shadowMatrix = p.gl.Uniform("uShadowMatrix");
  p.shadowMap = p.gl.Uniform("uShadowMap");
  p.shadowBias = p.gl.Uniform("uShadowBias");
  return true;
}

bool SceneRenderer::Init() {
  // Gathered with &=, which does not stop early as && would: the programs below are all tried even
  // after one has failed.
  bool ok = true;
  // The first start draws as the renderer can carry; the player may change it.
  softwareRaster_ = IsSoftwareRenderer();
  quality_ = softwareRaster_ ? engine::GraphicsQuality::Low : engine::GraphicsQuality::High;
  cheapPaths_ = quality_ == engine::GraphicsQuality::Low;
  sunShadows_ = quality_ == engine::GraphicsQuality::High;
  textures_.SetAnisotropy(sunShadows_ ? HighAnisotropy() : 0);
  // The common one now, so a broken driver shows at start-up, not mid-game.
  ok &= Build(programs_[0], Look::Lit, false, 0, false);
  ok &= gradientSky_.Build("sky", WithSky(shaders::kSkyGridVertex), shaders::kSkyGridFragment);
  ok &= exactSky_.Build("sky", WithSky(shaders::kSkyGridVertex),
                        WithSky(shaders::kSkyPixelFragment), "#define PER_PIXEL\n");
  ok &= skyTextured_.Build("panorama sky", shaders::kSkyVertex, shaders::kSkyFragment);
  ok &= sprite_.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment);
  ok &= spriteTextured_.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment,
                              "#define TEXTURED\n");
  ok &= radialBlur_.Build("radial blur", shaders::kScreenVertex, shaders::kRadialBlurFragment);
  ok &= tint_.Build("tint", shaders::kScreenVertex, shaders::kTintFragment);

  instanceBuffer_ = GlObject(GlKind::Buffer);
  emptyArray_ = GlObject(GlKind::VertexArray);
  spriteArray_ = GlObject(GlKind::VertexArray);
  spriteBuffer_ = GlObject(GlKind::Buffer);
  glBindVertexArray(spriteArray_.id());
  // An attribute description takes hold of the buffer bound at that moment and is stored in the
  // bound vertex array, so both binds have to come before it.
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_.id());
  DescribePackedFloatVertex({3, 2, 4});  // position, corner, colour
  static_assert(kSpriteFloats == 3 + 2 + 4);
  BuildSkyGrid();
  glBindVertexArray(0);
  return ok;
}

void SceneRenderer::BuildSkyGrid() {
  skyGridArray_ = GlObject(GlKind::VertexArray);
  skyGridVertices_ = GlObject(GlKind::Buffer);
  skyGridIndices_ = GlObject(GlKind::Buffer);
  skyPixelIndices_ = GlObject(GlKind::Buffer);
  glBindVertexArray(skyGridArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, skyGridVertices_.id());
  DescribePackedFloatVertex({2});
  // The index buffer binding is part of the vertex array, so it is made while that is bound.
  // DrawSkyGrid swaps it between the two index buffers.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyGridIndices_.id());
  glBindVertexArray(0);
}

// Paints the gradient sky in two draws over one set of corners: gradientSky_ takes the cells that
// skyGrid_ lists as interpolated, exactSky_ those it lists for colouring per pixel. The spans are
// the camera's right and up axes scaled to half the view, as DrawSky works them out.
void SceneRenderer::DrawSkyGrid(const View& view, const Vector3& right, const Vector3& up,
                                int height) {
  glBindVertexArray(skyGridArray_.id());
  // The corners go to the GPU only when Layout returns true. The cell lists are sent at each call,
  // since Sort works from the direction of the view.
  if (skyGrid_.Layout(height)) {
    const auto& corners = skyGrid_.Corners();
    glBindBuffer(GL_ARRAY_BUFFER, skyGridVertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(corners[0])),
                 corners.data(), GL_STATIC_DRAW);
  }
  const auto sky = settings_->ResolveSky();
  skyGrid_.Sort(sky, view.forward, right, up);
  // Each kind of cell from an index buffer of its own.
  const auto draw = [&](GlProgram& p, const GlObject& indices, const std::vector<uint32_t>& cells) {
    // A sky may fall wholly into one kind of cell, and a program may have failed to build; either
    // way there is nothing to draw.
    if (cells.empty() || !p) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cells.size() * sizeof(cells[0])),
                 cells.data(), GL_STREAM_DRAW);
    p.Use();
    glUniform3f(p.Uniform("uForward"), view.forward.x, view.forward.y, view.forward.z);
    glUniform3f(p.Uniform("uRightSpan"), right.x, right.y, right.z);
    glUniform3f(p.Uniform("uUpSpan"), up.x, up.y, up.z);
    SetColor3(p.Uniform("uSkyTop"), sky.top);
    SetColor3(p.Uniform("uSkyHorizon"), sky.horizon);
    SetColor3(p.Uniform("uSkyGround"), sky.ground);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cells.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
  };
  draw(gradientSky_, skyGridIndices_, skyGrid_.Interpolated());
  draw(exactSky_, skyPixelIndices_, skyGrid_.PerPixel());
}

// Fills passes_ and casters_ without drawing. It may run ahead of Draw, which checks the values
// stored at the end to see whether the result still fits.
void SceneRenderer::Prepare(const PixelRect& frame) {
  stats_ = {};
  engine::Graphics& graphics = engine::Graphics::Current();
  settings_ = &graphics.renderSettings;
  if (const engine::Light* sun = graphics.Sun()) {
    // A light's direction runs along its rays, while the shaders and PrepareShadowMap want the way
    // back towards the sun, at unit length.
    toSun_ = -glm::normalize(sun->Direction());
    sunColor_ = Vector3{sun->color.r, sun->color.g, sun->color.b} * sun->intensity;
  } else {
    // Black also stands for having no sun: the test for the shadow map below relies on it, and
    // toSun_ keeps its old value.
    sunColor_ = {0, 0, 0};
  }
  passesUsed_ = 0;
  std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
  // Cameras under a full-screen one that paints every pixel would be hidden.
  size_t first = 0;
  // Searched from the last camera back, as later ones paint over earlier ones. With a full-screen
  // sky camera, a full-screen solid one and a depth-only overlay, the overlay does not qualify,
  // the solid one does, and drawing starts there at index 1.
  for (size_t i = cameras.size(); i-- > 0;)
    if (cameras[i]->rect.CoversScreen() &&
        (cameras[i]->clearFlags == engine::CameraClearFlags::Skybox ||
         cameras[i]->clearFlags == engine::CameraClearFlags::SolidColor)) {
      first = i;
      break;
    }
  for (size_t i = first; i < cameras.size(); ++i) PrepareCamera(*cameras[i], frame);
  stats_.cameras = static_cast<int>(cameras.size() - first);
  shadowPrepared_ = false;
  casters_.clear();
  if (sunShadows_ && sunColor_ != Vector3{0, 0, 0}) {
    // Round the camera that fills the most of the frame.
    const Pass* main = nullptr;
    // One map serves all passes, so the largest perspective view gets it; of two equally large the
    // earlier wins. The pointer stays good because passes_ no longer grows at this point.
    for (size_t i = 0; i < passesUsed_; ++i)
      if (!passes_[i].view.orthographic &&
          (!main ||
           passes_[i].area.width * passes_[i].area.height > main->area.width * main->area.height))
        main = &passes_[i];
    if (main) PrepareShadowMap(main->view);
  }
  prepared_ = true;
  preparedFrame_ = frame;
  preparedFor_ = &graphics;
  preparedStep_ = engine::Time::frameCount();
}

// Draws into the framebuffer bound by the caller, within `frame`. The scissor test is off again at
// the end.
void SceneRenderer::Draw(const PixelRect& frame) {
  // What was gathered points into the scene: after a step it may be gone.
  const bool same = frame.x == preparedFrame_.x && frame.y == preparedFrame_.y &&
                    frame.width == preparedFrame_.width && frame.height == preparedFrame_.height &&
                    preparedFor_ == &engine::Graphics::Current() &&
                    preparedStep_ == engine::Time::frameCount();
  if (!prepared_ || !same) Prepare(frame);
  // A preparation is good for one drawing. The loop below lets go of the batch meshes, so a second
  // Draw in the same step has to gather them again.
  prepared_ = false;
  textures_.SetTrilinear(engine::Graphics::Current().quality.CurrentLevel().textureFiltering &&
                         !cheapPaths_);
  // Comes before the viewport and scissor are set, because it changes both for its own target.
  if (shadowPrepared_) DrawShadowMap();
  glViewport(frame.x, frame.y, frame.width, frame.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(frame.x, frame.y, frame.width, frame.height);
  // With no camera nothing else would clear the frame, and old contents would show.
  if (stats_.cameras == 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = 0; i < passesUsed_; ++i) {
    DrawPass(passes_[i]);
    // Meshes of an unloaded scene should not outlive it here.
    Pass& pass = passes_[i];
    for (size_t b = 0; b < pass.batchesUsed; ++b) pass.batches[b].mesh.reset();
    pass.blended.clear();
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void SceneRenderer::PrepareCamera(const engine::Camera& camera, const PixelRect& frame) {
  const engine::ViewportRect& r = camera.rect;
  // Edges are rounded, not sizes, so neighbouring views meet without a gap or an overlap. In a
  // frame 101 pixels wide the left half ends at 50.5, rounded to 51, and the right half starts at
  // that same 51 and is 50 wide.
  const int x0 = frame.x + static_cast<int>(std::lround(r.x * frame.width));
  const int y0 = frame.y + static_cast<int>(std::lround(r.y * frame.height));
  const int x1 = frame.x + static_cast<int>(std::lround((r.x + r.width) * frame.width));
  const int y1 = frame.y + static_cast<int>(std::lround((r.y + r.height) * frame.height));
  const PixelRect area{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  // A camera squeezed to nothing gets no pass; it would also make the aspect ratio below divide by
  // zero.
  if (area.width == 0 || area.height == 0) return;
  // Passes stay allocated between frames so their lists keep their memory, and passesUsed_ counts
  // the live ones. Adding one may move the others, so a reference to a pass must not be kept from
  // one camera to the next.
  if (passesUsed_ == passes_.size()) passes_.emplace_back();
  Pass& pass = passes_[passesUsed_++];
  pass.camera = &camera;
  pass.area = area;

  View& view = pass.view;
  // Kept at least a centimetre beyond the near plane, since a low draw distance scale could
  // otherwise pull the far plane onto it and ruin the projection.
  const float farClip = std::max(
      camera.farClipPlane * engine::Graphics::Current().quality.CurrentLevel().drawDistanceScale,
      camera.nearClipPlane + 0.01f);
  const float aspect = static_cast<float>(area.width) / static_cast<float>(area.height);
  view.viewProjection = camera.ProjectionMatrix(aspect, farClip) * camera.ViewMatrix();
  view.position = camera.transform().Position();
  view.right = camera.transform().Right();
  view.up = camera.transform().Up();
  view.forward = camera.transform().Forward();
  view.aspect = aspect;
  // Pixels a metre spans at one metre away (orthographic: at any distance).
  view.orthographic = camera.orthographic;
  // At a height of 1080 and a 60 degree field of view this is 1080 / (2 * 0.577), about 935
  // pixels. An orthographic size of 5 gives 1080 / 10 = 108. The clamps keep the divisor above
  // zero.
  view.pixelsPerMetre =
      camera.orthographic
          ? static_cast<float>(area.height) / (2 * std::max(camera.orthographicSize, 1e-3f))
          : static_cast<float>(area.height) /
                (2 * std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f));
  Collect(pass);
}

// The order matters: opaque batches fill the depth buffer, the sky takes what is left, then blob
// shadows, blended surfaces and particles mix with the colours already there, and screen effects
// work on the finished picture.
void SceneRenderer::DrawPass(Pass& pass) {
  const engine::Camera& camera = *pass.camera;
  const PixelRect& area = pass.area;
  // A new number makes the programs' frame uniforms stale, so UseFor sends them again at each
  // program's first use in this pass.
  ++pass_;
  view_ = pass.view;
  glViewport(area.x, area.y, area.width, area.height);
  // The clear that follows needs this: glClear ignores the viewport but keeps to the scissor
  // rectangle, so the other cameras' areas are left alone.
  glScissor(area.x, area.y, area.width, area.height);

  Clear(camera, area);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Front faces turn clockwise on screen: +Z forward makes the world left-handed.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);

  // Has to precede both DrawBatches and DrawBlended, which find their matrices by the positions
  // laid down here.
  UploadInstances(pass);
  DrawBatches(pass);
  if (camera.clearFlags == engine::CameraClearFlags::Skybox) DrawSky(camera, view_, area.height);
  DrawShadows(view_);
  DrawBlended(pass);
  DrawParticles(view_);
  DrawScreenEffects(camera, area);
}

void SceneRenderer::Clear(const engine::Camera& camera, const PixelRect& /*area*/) {
  // glClear obeys the depth mask, so with writing off the old depth would survive.
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case engine::CameraClearFlags::Skybox: {
      // A panorama, drawn after the opaque scene, paints every pixel left. The
      // gradient leaves what lies wholly in its ground colour to the clear.
      const bool panorama = settings_->skybox && settings_->skybox->mainTexture();
      if (panorama && skyTextured_) {
        glClear(GL_DEPTH_BUFFER_BIT);
      } else {
        // If the panorama's program failed to build, DrawSky draws nothing and the horizon colour
        // is what shows.
        const Color under =
            !panorama && gradientSky_ ? settings_->ResolveSky().ground : settings_->skyHorizonColor;
        glClearColor(under.r, under.g, under.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      }
      break;
    }
    case engine::CameraClearFlags::SolidColor:
      glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                   camera.backgroundColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case engine::CameraClearFlags::Depth:
      // Colours stay, so this camera draws over the picture of the ones before it.
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case engine::CameraClearFlags::Nothing:
      break;
  }
}

// Turns the renderers into batches and blended items for one camera. The first loop culls by
// layer, frustum and size on screen; the second drops what is hidden, picks the detail level and
// sorts the submeshes into their lists.
void SceneRenderer::Collect(Pass& pass) {
  const engine::Camera& camera = *pass.camera;
  const View& view = pass.view;
  auto& batchIndex = pass.batchIndex;
  auto& batches = pass.batches;
  size_t& batchesUsed = pass.batchesUsed;
  batchIndex.clear();
  // Batches are reused from frame to frame. Only the first batchesUsed can still hold instances,
  // so these are emptied while their memory stays.
  for (size_t i = 0; i < batchesUsed; ++i) batches[i].instances.clear();
  batchesUsed = 0;
  pass.blended.clear();
  const engine::Frustum frustum = engine::Frustum::FromMatrix(view.viewProjection);
  const bool clearOfFog = settings_->fog && settings_->fogMode == engine::FogMode::Linear;
  // First what is in view, with the big boxes drawn into the occlusion
  // picture; then what they leave in sight goes into batches.
  seen_.clear();
  occlusion_.Begin(view.viewProjection, view.position);
  for (const auto& ref : engine::Graphics::Current().renderers.Items()) {
    const engine::MeshRenderer* r = ref.Get();
    if (!r || !r->mesh || !camera.DrawsLayer(r->gameObject().layer)) continue;
    const Matrix4 model = r->transform().LocalToWorldMatrix();
    // A world-space box round the mesh; the culling, distance and fog tests below all work on it.
    const engine::Bounds box = r->mesh->bounds().Transformed(model);
    if (!frustum.Intersects(box)) {
      ++stats_.culled;
      continue;
    }
    const float distance = glm::length(box.center - view.position);
    const float reach = std::max({box.extents.x, box.extents.y, box.extents.z});
    const float pixelRadius = view.orthographic
                                  ? reach * view.pixelsPerMetre
                                  : engine::MeshDetail::PixelRadius(
                                        reach, distance, view.pixelsPerMetre, camera.nearClipPlane);
    if (pixelRadius < engine::MeshDetail::kVisiblePixelRadius) {
      ++stats_.culled;
      continue;
    }
    seen_.push_back({r, model, box, distance, reach, pixelRadius});
    if (occlusionCulling_ && !view.orthographic && Occludes(*r, pixelRadius))
      occlusion_.AddBox(model);
  }
  // Needs a loop of its own because Hidden must see the finished picture: a renderer early in the
  // list may stand behind a box that comes later.
  for (const Seen& seen : seen_) {
    if (occlusionCulling_ && occlusion_.Hidden(seen.box)) {
      ++stats_.occluded;
      continue;
    }
    const engine::MeshRenderer* r = seen.renderer;
    const Matrix4& model = seen.model;
    const engine::Bounds& box = seen.box;
    const float distance = seen.distance, reach = seen.reach, pixelRadius = seen.pixelRadius;
    // The detail level goes by this reach and not by the box's largest one, and the pixel radius
    // is worked out again only where the two differ.
    const float roundReach = engine::MeshDetail::RoundReach(r->mesh, box.extents);
    const float roundPixels =
        roundReach == reach ? pixelRadius
        : view.orthographic ? roundReach * view.pixelsPerMetre
                            : engine::MeshDetail::PixelRadius(
                                  roundReach, distance, view.pixelsPerMetre, camera.nearClipPlane);
    const std::shared_ptr<engine::Mesh>& shown = engine::MeshDetail::For(r->mesh, roundPixels);
    // Linear fog starts at a distance: what lies wholly nearer needs none.
    const bool fogged =
        !clearOfFog || distance + glm::length(box.extents) >= settings_->fogStartDistance;
    const size_t subCount = shown->SubMeshCount();
    for (size_t s = 0; s < subCount; ++s) {
      const engine::SubMesh sub = shown->GetSubMesh(s);
      if (sub.indexCount == 0) continue;
      const engine::Material* m = r->MaterialFor(s);
      if (!m) m = fallback_.get();
      if (Blends(m->shader().kind)) {
        // Kept one by one with its own distance, because blending needs a strict order that
        // instances grouped in a batch could not follow.
        pass.blended.push_back({shown, sub, m, model, distance});
        continue;
      }
      // Whatever agrees in mesh, material, submesh start and fog can go out in one instanced call.
      // For a new key the next free batch index is stored; for a known one the existing entry is
      // returned and `added` is false.
      auto [it, added] =
          batchIndex.try_emplace(BatchKey{shown.get(), m, sub.indexStart, fogged}, batchesUsed);
      if (added) {
        // A reused batch still carries values from an earlier frame, so these are written anew.
        if (batchesUsed == batches.size()) batches.push_back({});
        Batch& b = batches[batchesUsed++];
        b.mesh = shown;
        b.sub = sub;
        b.material = m;
        b.fogged = fogged;
        b.nearest = distance;
        b.reach = reach;
      }
      Batch& b = batches[it->second];
      b.instances.push_back({model, distance});
      b.nearest = std::min(b.nearest, distance);
      b.reach = std::max(b.reach, reach);
    }
  }
  seen_.clear();  // it points into the scene
  // Near things first, so the depth test spares the shading of what they hide;
  // of two equally near, the smaller first (a road before the ground it lies on).
  pass.batchOrder.resize(batchesUsed);
  // The order is an index list, so sorting moves small numbers and not whole batches. Within a
  // batch the instances themselves are sorted by distance.
  for (size_t i = 0; i < batchesUsed; ++i) {
    pass.batchOrder[i] = i;
    auto& list = batches[i].instances;
    std::sort(list.begin(), list.end(),
              [](const Instance& a, const Instance& b) { return a.distance < b.distance; });
  }
  std::sort(pass.batchOrder.begin(), pass.batchOrder.end(), [&batches](size_t a, size_t b) {
    const Batch& x = batches[a];
    const Batch& y = batches[b];
    // Half the reach is added to the nearest distance. A road at 10 m with a reach of 4 scores 12
    // and ground at 10 m with a reach of 100 scores 60, so the road is drawn first.
    const float nearX = x.nearest + x.reach * 0.5f, nearY = y.nearest + y.reach * 0.5f;
    return nearX < nearY;
  });
  // Farthest first, since each blended surface mixes with what is already drawn behind it.
  std::sort(pass.blended.begin(), pass.blended.end(),
            [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
}

// A solid box big on screen hides what lies behind it.
bool SceneRenderer::Occludes(const engine::MeshRenderer& r, float pixelRadius) const {
  // Only the shared cube qualifies, because AddBox draws exactly the unit cube moved by the model
  // matrix. Another mesh may not fill its box, and things seen past it would vanish.
  if (pixelRadius < kOccluderPixelRadius || r.mesh != engine::Mesh::Shared(PrimitiveType::Cube))
    return false;
  const engine::Material* m = r.MaterialFor(0);
  return !m || !Blends(m->shader().kind);
}

// Lays the pass's matrices into one buffer: first the batches in batchOrder, each as an unbroken
// run, then the blended items. DrawBatches walks the same order and finds each run by counting, so
// the two loops have to change together.
void SceneRenderer::UploadInstances(Pass& pass) {
  instanceData_.clear();
  for (size_t i : pass.batchOrder)
    for (const Instance& instance : pass.batches[i].instances)
      instanceData_.push_back(instance.model);
  for (Blended& b : pass.blended) {
    // A blended item has no run to count along, so it remembers its own position for DrawBlended.
    b.instance = static_cast<uint32_t>(instanceData_.size());
    instanceData_.push_back(b.model);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
  const GLsizeiptr bytes = static_cast<GLsizeiptr>(instanceData_.size() * sizeof(Matrix4));
  // Doubling leaves room to grow without a new size each frame: 2000 matrices of 64 bytes are
  // 128000 bytes and set the capacity to 256000. The least is 64 KiB, enough for 1024 matrices.
  if (bytes > instanceCapacity_) {
    instanceCapacity_ = std::max<GLsizeiptr>(bytes * 2, 64 * 1024);
    glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
  } else {
    // Orphaning lets the driver keep drawing from last frame's copy.
    glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instanceData_.data());
}

// Picks the shader variant for a surface, builds it on first need and makes it current. Null means
// that the variant could not be built, and the caller then skips the draw.
SceneRenderer::Program* SceneRenderer::UseFor(const engine::Material& material, bool textured,
                                              bool fogged, bool flatFaces) {
  Look look = Look::Lit;
  if (material.shader().unlit)
    look = Look::Unlit;
  else if (material.shader().kind == ShaderKind::Reflective &&
           engine::Graphics::Current().quality.CurrentLevel().reflections)
    look = Look::Reflective;
  const engine::RenderSettings& rs = *settings_;
  // These numbers become the FOG define: 0 for none, 1 for linear, 2 for exponential and 3 for the
  // remaining mode.
  const int fog = !rs.fog || !fogged                           ? 0
                  : rs.fogMode == engine::FogMode::Linear      ? 1
                  : rs.fogMode == engine::FogMode::Exponential ? 2
                                                               : 3;
  // Packs the four choices into one index without overlap. Look 1, textured, fog 2, no flat faces
  // gives ((1 * 2 + 1) * 4 + 2) * 2 + 0 = 28. Three looks need 48 slots, and a fourth fog mode or
  // look changes the size that programs_ must have.
  const int variant =
      ((static_cast<int>(look) * 2 + (textured ? 1 : 0)) * 4 + fog) * 2 + (flatFaces ? 1 : 0);
  Program& p = programs_[static_cast<size_t>(variant)];
  if (!p.tried) Build(p, look, textured, fog, flatFaces);
  if (!p.gl) return nullptr;
  p.gl.Use();
  // Uniform values stay with a program, so the ones shared by a whole pass are sent once and not
  // for each batch.
  if (p.pass != pass_) SetFrameUniforms(p);
  return &p;
}

void SceneRenderer::SetFrameUniforms(Program& p) {
  p.pass = pass_;
  const engine::RenderSettings& rs = *settings_;
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &view_.viewProjection[0][0]);
  glUniform3f(p.toSun, toSun_.x, toSun_.y, toSun_.z);
  glUniform3f(p.sunColor, sunColor_.x, sunColor_.y, sunColor_.z);
  SetColor3(p.ambient, rs.ambientLight);
  glUniform3f(p.cameraPosition, view_.position.x, view_.position.y, view_.position.z);
  glUniform3f(p.cameraForward, view_.forward.x, view_.forward.y, view_.forward.z);
  glUniform4f(p.fog, rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance, 0);
  SetColor3(p.fogColor, rs.fogColor);
  const auto sky = rs.ResolveSky();
  SetColor3(p.skyTop, sky.top);
  SetColor3(p.skyHorizon, sky.horizon);
  SetColor3(p.skyGround, sky.ground);
  glUniform1i(p.texture, 0);
  // Only variants built with SHADOWED have this location.
  if (p.shadowMatrix >= 0) {
    // Without a map this frame (no sun, no camera) nothing is in shadow.
    const Matrix4 none = glm::translate(Matrix4(1.0f), Vector3(-10.0f));
    const Matrix4& m = shadowPrepared_ ? shadowMatrix_ : none;
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, &m[0][0]);
    glUniform1i(p.shadowMap, kShadowTextureUnit);
    // The map's depth from 0 to 1 spans 2 * 120 = 240 m, so 0.08 m become about 0.00033 in its
    // units.
    glUniform1f(p.shadowBias, kShadowBias / (2 * kShadowDepth));
    glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadowDepth_.id());
    // Back to unit 0, where textures are bound for the materials.
    glActiveTexture(GL_TEXTURE0);
  }
}

void SceneRenderer::SetMaterialUniforms(Program& p, const engine::Material& m, GLuint texture,
                                        const engine::Vector4& tint) {
  const Color c = m.color();
  // The tint carries a texture's mean colour when DrawBatches puts the white texture in its place;
  // a tint of 1 leaves the material's colour as it is.
  glUniform4f(p.color, c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
  const Color e = m.HasColor("_EmissionColor") ? m.GetColor("_EmissionColor") : engine::kBlack;
  SetColor3(p.emission, e);
  const engine::Vector2 scale = m.mainTextureScale();
  const engine::Vector2 offset = m.mainTextureOffset();
  glUniform4f(p.textureTransform, scale.x, scale.y, offset.x, offset.y);
  glUniform1f(p.reflectivity, m.GetFloat("_Reflectivity", 0.45f));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// Draws `count` copies of a submesh with matrices taken from `instances`, starting at the matrix
// numbered `first`. Both the scene's buffer and the shadow casters' go through here.
void SceneRenderer::DrawInstances(const GpuMesh& mesh, const engine::SubMesh& sub, uint32_t first,
                                  uint32_t count, const GlObject& instances) {
  glBindVertexArray(mesh.vertexArray.id());
  glBindBuffer(GL_ARRAY_BUFFER, instances.id());
  // This draw call takes no starting instance, so the matrix attributes are pointed at the right
  // place instead. For first = 10 the base is 640 bytes, and the four columns start at 640, 656,
  // 672 and 688.
  const size_t base = static_cast<size_t>(first) * sizeof(Matrix4);
  for (GLuint i = 0; i < 4; ++i)
    glVertexAttribPointer(kModel0 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                          BufferOffset(base + i * sizeof(engine::Vector4)));
  // The index offset is in bytes, and indices are 32 bits wide, hence the 4.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                          BufferOffset(static_cast<size_t>(sub.indexStart) * 4),
                          static_cast<GLsizei>(count));
  ++stats_.drawCalls;
  stats_.instances += static_cast<int>(count);
}

// `first` follows the layout made by UploadInstances and has to move past every batch, drawn or
// not; otherwise all later batches would take the wrong matrices.
void SceneRenderer::DrawBatches(const Pass& pass) {
  uint32_t first = 0;
  uint64_t total = 0, done = 0, flushes = 0;
  for (size_t i : pass.batchOrder)
    total +=
        static_cast<uint64_t>(pass.batches[i].sub.indexCount) * pass.batches[i].instances.size();
  for (size_t i : pass.batchOrder) {
    const Batch& b = pass.batches[i];
    const uint32_t count = static_cast<uint32_t>(b.instances.size());
    const GpuMesh* gpu = meshes_.Get(b.mesh);
    if (!gpu) {
      first += count;
      continue;
    }
    const auto texture = b.material->mainTexture();
    // Sampling is dear on a software rasteriser; faint noise is drawn as its
    // mean colour there.
    const TexelAverage* plain = cheapPaths_ ? textures_.Average(texture) : nullptr;
    // Only a texture that counts as plain is replaced by its mean; any other is sampled as usual.
    if (plain && !plain->Plain()) plain = nullptr;
    if (Program* p = UseFor(*b.material, texture != nullptr && !plain, b.fogged, gpu->flatFaces)) {
      SetMaterialUniforms(*p, *b.material, plain ? textures_.White() : textures_.Get(texture),
                          plain ? plain->mean : engine::Vector4(1));
      DrawInstances(*gpu, b.sub, first, count);
      // A software rasteriser starts on what is flushed: the nearest part of
      // the scene is shaded while the rest is still being set up.
      done += static_cast<uint64_t>(b.sub.indexCount) * count;
      // Compares without dividing. With 1000 indices in all, flushes fall due at 250, 500, 750 and
      // 1000. One large batch that passes several marks flushes once, and the batches after it
      // catch up.
      if (cheapPaths_ && done * kRasterParts >= total * (flushes + 1)) {
        ++flushes;
        glFlush();
      }
    }
    first += count;
  }
}

void SceneRenderer::DrawBlended(const Pass& pass) {
  if (pass.blended.empty()) return;
  glEnable(GL_BLEND);
  // Depth is tested but not written, so a blended surface is hidden by solid ones yet does not cut
  // off another blended one.
  glDepthMask(GL_FALSE);
  for (const Blended& b : pass.blended) {
    const GpuMesh* gpu = meshes_.Get(b.mesh);
    if (!gpu) continue;
    const bool additive = b.material->shader().kind == ShaderKind::Additive;
    // Additive surfaces leave the colour behind at full strength and add to it; the others fade it
    // by their alpha.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    const auto texture = b.material->mainTexture();
    // Fog is always asked for here, as blended items carry no note of lying nearer than its start;
    // UseFor still drops it when the scene has none.
    if (Program* p = UseFor(*b.material, texture != nullptr, true, gpu->flatFaces)) {
      SetMaterialUniforms(*p, *b.material, textures_.Get(texture));
      DrawInstances(*gpu, b.sub, b.instance, 1);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Draws a panorama if the skybox has a texture, and the gradient grid otherwise. Depth is not
// written, so whatever blends in later is not held back by the sky.
void SceneRenderer::DrawSky(const engine::Camera& camera, const View& view, int height) {
  const engine::Material* skybox = settings_->skybox.get();
  const auto texture = skybox ? skybox->mainTexture() : nullptr;
  // Zero in an orthographic view, whose rays all run the same way: both spans vanish and the sky
  // has one direction across the screen.
  const float tanY =
      camera.orthographic
          ? 0.0f
          : std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  // Half the view's width at one metre ahead. At 60 degrees and 16:9 the up span is 0.577 long and
  // the right span 0.577 * 1.778, about 1.03.
  const Vector3 right = view.right * (tanY * view.aspect);
  const Vector3 up = view.up * tanY;
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  if (!texture) {
    DrawSkyGrid(view, right, up, height);
  } else if (skyTextured_) {
    skyTextured_.Use();
    glUniform3f(skyTextured_.Uniform("uForward"), view.forward.x, view.forward.y, view.forward.z);
    glUniform3f(skyTextured_.Uniform("uRightSpan"), right.x, right.y, right.z);
    glUniform3f(skyTextured_.Uniform("uUpSpan"), up.x, up.y, up.z);
    SetColor3(skyTextured_.Uniform("uTint"), skybox->color());
    glUniform1i(skyTextured_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    // The three vertices need no buffer, but a core profile draws nothing without a vertex array
    // bound, so an empty one is used.
    glBindVertexArray(emptyArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
  }
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

namespace {
void PushCorner(std::vector<float>& out, const Vector3& p, float u, float v, const Color& c) {
  out.insert(out.end(), {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
}
// Appends two triangles, a b e and a e d, that share the diagonal from a to e: 6 corners of 9
// floats, 54 in all. `right` and `up` are half the sides, and the corner values run from -1 to 1
// across the quad.
void PushQuad(std::vector<float>& out, const Vector3& center, const Vector3& right,
              const Vector3& up, const Color& c) {
  const Vector3 a = center - right - up, b = center + right - up;
  const Vector3 d = center - right + up, e = center + right + up;
  PushCorner(out, a, -1, -1, c);
  PushCorner(out, b, 1, -1, c);
  PushCorner(out, e, 1, 1, c);
  PushCorner(out, a, -1, -1, c);
  PushCorner(out, e, 1, 1, c);
  PushCorner(out, d, -1, 1, c);
}
}  // namespace

// Gathers the blob shadows within reach into one list of quads and draws them in a single call.
// They come after the opaque scene because they darken the ground already drawn.
void SceneRenderer::DrawShadows(const View& view) {
  const engine::QualityLevel& q = engine::Graphics::Current().quality.CurrentLevel();
  // The shadow map has them already, cast where the sun puts them.
  if (!q.blobShadows || sunShadows_) return;
  spriteData_.clear();
  for (const auto& ref : engine::Graphics::Current().shadows.Items()) {
    const engine::BlobShadow* s = ref.Get();
    if (!s) continue;
    if (glm::length(s->transform().Position() - view.position) > q.shadowDistance) continue;
    // No place means no quad for this shadow.
    const auto place = s->Place();
    if (!place) continue;
    // The third axis of the ground plane, at right angles to the normal and to the shadow's
    // forward. It is scaled to unit length before half the width is applied.
    const Vector3 across = glm::normalize(glm::cross(place->normal, place->forward));
    PushQuad(spriteData_, place->center, across * (s->size.x * 0.5f),
             place->forward * (s->size.y * 0.5f), {0, 0, 0, place->alpha});
    ++stats_.shadows;
  }
  if (spriteData_.empty() || !sprite_) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The quad lies in the surface it darkens. Pulling its depth slightly towards the eye keeps the
  // two from flickering through each other.
  glPolygonOffset(-1, -1);
  sprite_.Use();
  glUniformMatrix4fv(sprite_.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
  glBindVertexArray(spriteArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteData_.size() * sizeof(float)),
               spriteData_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(spriteData_.size() / kSpriteFloats));
  ++stats_.drawCalls;
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Creates the depth texture and its framebuffer on first use. A failure is remembered in
// shadowMapFailed_, so it is not tried again each frame.
bool SceneRenderer::EnsureShadowMap() {
  if (shadowFramebuffer_) return true;
  if (shadowMapFailed_) return false;
  if (!shadowProgram_ &&
      !shadowProgram_.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment)) {
    shadowMapFailed_ = true;
    return false;
  }
  shadowDepth_ = GlObject(GlKind::Texture);
  glBindTexture(GL_TEXTURE_2D, shadowDepth_.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a lookup compare a given depth with the stored one and return how far it passes, as a
  // shadow sampler needs; plain reads would give the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  shadowFramebuffer_ = GlObject(GlKind::Framebuffer);
  GLint previous = 0;
  // The frame may be drawn into a framebuffer other than 0, so the current one is noted and bound
  // again afterwards.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth_.id(), 0);
  // There is no colour attachment, and the framebuffer might count as incomplete if GL expected to
  // write or read one.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  shadowInstances_ = GlObject(GlKind::Buffer);
  if (!complete) {
    engine::Log::Error("No shadow map: the driver refused its depth buffer; blob shadows instead");
    // Let go, so that the check at the top cannot take it for a finished map.
    shadowFramebuffer_.Release();
    shadowMapFailed_ = true;
    return false;
  }
  return true;
}

// An orthographic view along the sun's rays over the ground round the
// camera, moved in whole texels so the edges stay put as the camera moves.
void SceneRenderer::PrepareShadowMap(const View& view) {
  const Vector3 down = -toSun_;
  // lookAt needs an up vector that is not parallel to the view. With the sun within about 8
  // degrees of straight overhead, world up would be, so forward is used.
  const Vector3 up = std::abs(down.y) > 0.99f ? engine::kForward : engine::kUp;
  const Matrix4 turn = glm::lookAt(Vector3(0), down, up);
  // The centre is moved 22.5 m ahead of the camera, so more of the covered square lies in front of
  // it than behind.
  const Vector3 focus = view.position + view.forward * (kShadowReach * 0.5f);
  Vector3 at = Vector3(turn * engine::Vector4(focus, 1.0f));
  // 90 m / 1024 is about 0.0879 m. A centre at 10.03 is 114.1 texels along and snaps to 114, or
  // 10.02 m; small camera moves then shift nothing, and larger ones shift by whole texels.
  const float texel = 2 * kShadowReach / static_cast<float>(kShadowMapSize);
  at.x = std::round(at.x / texel) * texel;
  at.y = std::round(at.y / texel) * texel;
  // lookAt's view looks along -z, so the focus lies at distance -at.z, and near and far are set
  // 120 m to either side of it.
  const Matrix4 box = glm::ortho(at.x - kShadowReach, at.x + kShadowReach, at.y - kShadowReach,
                                 at.y + kShadowReach, -at.z - kShadowDepth, -at.z + kShadowDepth);
  sunViewProjection_ = box * turn;
  // Clip coordinates run from -1 to 1 and texture coordinates from 0 to 1: halving and adding a
  // half takes -1 to 0 and 1 to 1, for the depth as well.
  const Matrix4 toTexture = glm::scale(glm::translate(Matrix4(1.0f), Vector3(0.5f)), Vector3(0.5f));
  shadowMatrix_ = toTexture * sunViewProjection_;
  const engine::Frustum sunBox = engine::Frustum::FromMatrix(sunViewProjection_);
  // Walks all renderers again, not the camera's own list, because something outside the view can
  // still throw its shadow into it.
  for (const auto& ref : engine::Graphics::Current().renderers.Items()) {
    const engine::MeshRenderer* r = ref.Get();
    if (!r || !r->mesh) continue;
    const engine::Material* m = r->MaterialFor(0);
    // Judged by the first material alone: blended and unlit things cast nothing, and a missing
    // material counts as solid.
    if (m && (Blends(m->shader().kind) || m->shader().unlit)) continue;
    const Matrix4 model = r->transform().LocalToWorldMatrix();
    const engine::Bounds bounds = r->mesh->bounds().Transformed(model);
    if (std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z}) < kMinCasterReach ||
        !sunBox.Intersects(bounds))
      continue;
    casters_.push_back({r->mesh, model});
  }
  // Sorted by address only to bring equal meshes together, so DrawShadowMap can draw each run in
  // one call. The order itself means nothing.
  std::sort(casters_.begin(), casters_.end(),
            [](const Caster& a, const Caster& b) { return a.mesh.get() < b.mesh.get(); });
  shadowPrepared_ = true;
}

void SceneRenderer::DrawShadowMap() {
  if (!EnsureShadowMap()) {
    // SetFrameUniforms reads this flag, so the passes do not use a matrix for a map that was never
    // drawn.
    shadowPrepared_ = false;
    return;
  }
  casterData_.clear();
  for (const Caster& c : casters_) casterData_.push_back(c.model);
  glBindBuffer(GL_ARRAY_BUFFER, shadowInstances_.id());
  const auto bytes = static_cast<GLsizeiptr>(casterData_.size() * sizeof(Matrix4));
  if (bytes > shadowCapacity_)
    shadowCapacity_ = std::max<GLsizeiptr>(bytes * 2, GLsizeiptr{64} * 1024);
  // Fresh storage each time, so the driver need not wait for draws that still read the old
  // contents.
  glBufferData(GL_ARRAY_BUFFER, shadowCapacity_, nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, casterData_.data());

  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_.id());
  // A scissor rectangle left on would cut both the clear and the casters; Draw turns the test on
  // again afterwards.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces: a plane or an open mesh still casts; the offset keeps a
  // surface from shadowing itself.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  shadowProgram_.Use();
  glUniformMatrix4fv(shadowProgram_.Uniform("uViewProjection"), 1, GL_FALSE,
                     &sunViewProjection_[0][0]);
  // Takes one run of equal meshes at a time. For casters A A A B the first round finds end = 3 and
  // draws three instances from 0, the second draws one from 3. Positions in casters_ match those
  // in the buffer, so `i` serves as the first instance.
  for (size_t i = 0; i < casters_.size();) {
    size_t end = i + 1;
    while (end < casters_.size() && casters_[end].mesh == casters_[i].mesh) ++end;
    if (const GpuMesh* gpu = meshes_.Get(casters_[i].mesh)) {
      const size_t subs = casters_[i].mesh->SubMeshCount();
      for (size_t s = 0; s < subs; ++s) {
        const engine::SubMesh sub = casters_[i].mesh->GetSubMesh(s);
        if (sub.indexCount == 0) continue;
        DrawInstances(*gpu, sub, static_cast<uint32_t>(i), static_cast<uint32_t>(end - i),
                      shadowInstances_);
      }
      stats_.shadowCasters += static_cast<int>(end - i);
    }
    i = end;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

// Builds camera-facing quads on the CPU, one draw for each particle renderer, and reuses the
// sprite buffer for each of them.
void SceneRenderer::DrawParticles(const View& view) {
  const engine::QualityLevel& q = engine::Graphics::Current().quality.CurrentLevel();
  if (!q.particles) return;
  // One allowance for all renderers in this pass, spent in list order: once it is gone, the later
  // ones show nothing.
  int budget = q.maxParticles;
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(spriteArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_.id());
  for (const auto& ref : engine::Graphics::Current().particles.Items()) {
    const engine::ParticleRenderer* pr = ref.Get();
    if (!pr || pr->particles.empty() || budget <= 0) continue;
    spriteData_.clear();
    for (const engine::Particle& p : pr->particles) {
      // With 3 left, three particles pass as the count falls from 3 to 0; the fourth finds 0 and
      // ends the loop, and the check above then skips the remaining renderers.
      if (budget-- <= 0) break;
      const float a = glm::radians(p.rotation);
      const float half = p.size * 0.5f;
      // The camera's axes turned by the particle's angle and scaled to half its size. At 90
      // degrees right becomes the view's up, and up becomes the view's left.
      const Vector3 right = (view.right * std::cos(a) + view.up * std::sin(a)) * half;
      const Vector3 up = (view.up * std::cos(a) - view.right * std::sin(a)) * half;
      PushQuad(spriteData_, p.position, right, up, p.color);
      ++stats_.particles;
    }
    GlProgram& program = pr->texture ? spriteTextured_ : sprite_;
    if (!program) continue;
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    if (pr->texture) {
      glUniform1i(program.Uniform("uTexture"), 0);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, textures_.Get(pr->texture));
    }
    glBlendFunc(GL_SRC_ALPHA,
                pr->blend == engine::ParticleBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteData_.size() * sizeof(float)),
                 spriteData_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(spriteData_.size() / kSpriteFloats));
    ++stats_.drawCalls;
  }
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Works on the finished picture of one camera: the blur first, then the tint over it. Each is a
// single triangle without vertex data, and an effect whose program did not build is left out.
void SceneRenderer::DrawScreenEffects(const engine::Camera& camera, const PixelRect& area) {
  const bool effects = engine::Graphics::Current().quality.CurrentLevel().screenEffects;
  const bool blur = effects && camera.ShownRadialBlur() > 0.001f && radialBlur_;
  const bool tint = camera.screenTint.a > 0.001f && tint_;
  if (!blur && !tint) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyArray_.id());
  if (blur) {
    // A texture cannot be read while it is being drawn into, so the blur reads from a copy. It is
    // made again only when the size changes; cameras of different sizes that both blur would
    // remake it in turn.
    if (!frameCopy_ || frameCopyWidth_ != area.width || frameCopyHeight_ != area.height) {
      frameCopy_ = GlObject(GlKind::Texture);
      glBindTexture(GL_TEXTURE_2D, frameCopy_.id());
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, area.width, area.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      frameCopyWidth_ = area.width;
      frameCopyHeight_ = area.height;
    }
    GLint sampleBuffers = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    if (sampleBuffers > 0) {
      // A multisampled frame cannot be copied into a texture, only resolved.
      GLint into = 0;
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &into);
      if (!frameCopyFramebuffer_) {
        frameCopyFramebuffer_ = GlObject(GlKind::Framebuffer);
        frameCopyFramebufferFor_ = 0;
      }
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameCopyFramebuffer_.id());
      // A copy texture made anew has to be attached again; the stored id tells whether that has
      // been done.
      if (frameCopyFramebufferFor_ != frameCopy_.id()) {
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               frameCopy_.id(), 0);
        frameCopyFramebufferFor_ = frameCopy_.id();
      }
      glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(into));
      glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, 0, 0, area.width,
                        area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(into));
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, frameCopy_.id());
    } else {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, frameCopy_.id());
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, area.x, area.y, area.width, area.height);
    }
    radialBlur_.Use();
    glUniform1i(radialBlur_.Uniform("uFrame"), 0);
    glUniform2f(radialBlur_.Uniform("uCenter"), camera.radialBlurCenter.x,
                camera.radialBlurCenter.y);
    // The amount is held between 0 and 1 and then quartered, so 0.6 sends 0.15 and the shader
    // never gets more than 0.25.
    glUniform1f(radialBlur_.Uniform("uStrength"),
                std::clamp(camera.ShownRadialBlur(), 0.0f, 1.0f) * 0.25f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
  }
  if (tint) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    tint_.Use();
    const Color& c = camera.screenTint;
    glUniform4f(tint_.Uniform("uTint"), c.r, c.g, c.b, c.a);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDisable(GL_BLEND);
  }
  // Only the depth test is restored here; DrawPass sets the culling again itself for the next
  // camera.
  glEnable(GL_DEPTH_TEST);
}

}  // namespace render
