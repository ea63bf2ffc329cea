#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/graphics/bounds.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Where on the screen a camera draws, in 0..1 of the width and height from
// the bottom-left corner.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  bool operator==(const ViewportRect&) const = default;
  bool CoversScreen() const { return x <= 0 && y <= 0 && x + width >= 1 && y + height >= 1; }
};

// A view into the scene. The front end draws every active, enabled camera in
// order of depth (higher on top); the highest full-screen one is what the
// player sees. Screen points are pixels from the bottom-left corner, with z
// the distance in front of the camera.
class Camera : public Component {
  TR_COMPONENT(Camera, Component)
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in metres
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  ViewportRect rect;
  int cullingMask = ~0;  // layers drawn, one bit per layer

  // Screen effects, drawn simply: a radial blur toward `radialBlurCenter`
  // (viewport units) and a full-screen tint (alpha 0 is none).
  float radialBlurStrength = 0;
  Vector2 radialBlurCenter{0.5f, 0.5f};
  Color screenTint{0, 0, 0, 0};
  // The blur drawn: none while the player has turned radial blur off.
  float ShownRadialBlur() const;

  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix(float aspect) const { return ProjectionMatrix(aspect, farClipPlane); }
  // With another far plane, as a quality level's draw distance shortens it.
  Matrix4 ProjectionMatrix(float aspect, float farClip) const;
  // Projection for this camera's part of a screen of that size.
  Matrix4 ProjectionMatrix(const Vector2& screenSize) const;
  float Aspect(const Vector2& screenSize) const;

  Vector3 WorldToViewportPoint(const Vector3& world, const Vector2& screenSize) const;
  Vector3 WorldToScreenPoint(const Vector3& world, const Vector2& screenSize) const;
  Ray ViewportPointToRay(const Vector2& viewport, const Vector2& screenSize) const;
  Ray ScreenPointToRay(const Vector2& screenPoint, const Vector2& screenSize) const;
  bool DrawsLayer(int layer) const;

  // The enabled camera tagged "MainCamera", else the one with the highest depth.
  static Camera* main();
  // Every active, enabled camera, lowest depth first.
  static std::vector<Camera*> allCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename>
  friend class ComponentList;
  int listSlot_ = -1;
};

}  // namespace engine
