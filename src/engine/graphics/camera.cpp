/*
 * Builds view and projection matrices from a camera's transform and lens fields, and uses them to
 * map points between world, viewport and screen. Screen conversions go through viewport units,
 * with rect placing the viewport on the screen. Nothing is cached, so field changes show on the
 * next call. Enabled cameras register in the Graphics list that main() and allCameras() read.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/graphics/comfort_settings.h"
#include "engine/graphics/graphics.h"

namespace engine {

TR_DEFINE_COMPONENT(Camera) {}

float Camera::ShownRadialBlur() const {
  if (Engine::HasCurrent() && !ComfortSettings::Current().radialBlur) return 0;
  return radialBlurStrength;
}

Matrix4 Camera::ViewMatrix() const {
  // Scale of the camera object never distorts the view.
  const Transform& t = transform();
  const Matrix4 world = glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

float Camera::Aspect(const Vector2& screenSize) const {
  const float w = screenSize.x * rect.width;
  const float h = screenSize.y * rect.height;
  // An empty viewport gets 1, which avoids a division by zero here and in the projection.
  return (w > 0 && h > 0) ? w / h : 1.0f;
}

Matrix4 Camera::ProjectionMatrix(float aspect, float farClip) const {
  // +Z is forward and +X right, so the view space is left-handed.
  const float n = std::max(nearClipPlane, 1e-4f);
  // Keeps far beyond near even when the caller passes a shorter distance, as equal planes would
  // divide by zero.
  const float f = std::max(farClip, n + 1e-3f);
  if (orthographic) {
    const float h = orthographicSize;
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, n, f);
  }
  const float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
  return glm::perspectiveLH_NO(fov, aspect, n, f);
}

Matrix4 Camera::ProjectionMatrix(const Vector2& screenSize) const {
  return ProjectionMatrix(Aspect(screenSize));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world, const Vector2& screenSize) const {
  const Vector4 view = ViewMatrix() * Vector4(world, 1);
  const Vector4 clip = ProjectionMatrix(screenSize) * view;
  const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, const Vector2& screenSize) const {
  const Vector3 v = WorldToViewportPoint(world, screenSize);
  return {(rect.x + v.x * rect.width) * screenSize.x, (rect.y + v.y * rect.height) * screenSize.y,
          v.z};
}

// Unprojects the point at clip depths -1 and 1, the near and far planes, so the ray starts on the
// near plane and not at the camera.
Ray Camera::ViewportPointToRay(const Vector2& viewport, const Vector2& screenSize) const {
  const Matrix4 inv = glm::inverse(ProjectionMatrix(screenSize) * ViewMatrix());
  const Vector2 ndc = viewport * 2.0f - 1.0f;
  Vector4 nearP = inv * Vector4(ndc, -1, 1);
  Vector4 farP = inv * Vector4(ndc, 1, 1);
  nearP /= nearP.w;
  farP /= farP.w;
  return {Vector3(nearP), glm::normalize(Vector3(farP - nearP))};
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint, const Vector2& screenSize) const {
  // Undoes the mapping in WorldToScreenPoint(): with rect.x 0.5, width 0.5 and a 1000 pixel
  // screen, x 750 gives (0.75 - 0.5) / 0.5 = 0.5.
  const Vector2 viewport{
      (screenPoint.x / std::max(screenSize.x, 1.0f) - rect.x) / std::max(rect.width, 1e-6f),
      (screenPoint.y / std::max(screenSize.y, 1.0f) - rect.y) / std::max(rect.height, 1e-6f)};
  return ViewportPointToRay(viewport, screenSize);
}

bool Camera::DrawsLayer(int layer) const {
  // The range test must come before the shift, which is undefined for a negative count or one of
  // 32 and up.
  return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (const Ref<Camera>& ref : Graphics::Current().cameras.Items())
    if (Camera* c = ref.Get()) out.push_back(c);
  // Stable, so cameras of equal depth keep their list order, which main() relies on to agree.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

// The first "MainCamera" in depth order, else the deepest: what allCameras()
// would give, in one pass without building the list (every car's sound asks).
Camera* Camera::main() {
  Camera* tagged = nullptr;
  Camera* deepest = nullptr;
  for (const Ref<Camera>& ref : Graphics::Current().cameras.Items()) {
    Camera* c = ref.Get();
    if (!c) continue;
    // On equal depth the later camera wins here, as the last of the sorted list, while the strict
    // test below keeps the earlier tagged one, as the first.
    if (!deepest || !(c->depth < deepest->depth)) deepest = c;
    if ((!tagged || c->depth < tagged->depth) && c->gameObject().CompareTag("MainCamera"))
      tagged = c;
  }
  return tagged ? tagged : deepest;
}

void Camera::OnEnable() {
  Graphics::Current().cameras.Add(*this);
}
void Camera::OnDisable() {
  Graphics::Current().cameras.Remove(*this);
}

}  // namespace engine
