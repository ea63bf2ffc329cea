#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Light;
class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene-wide look: ambient light, fog and sky. One set per engine, as
// game code reaches it (`RenderSettings::Current().skybox = ...`); a scene's
// builder sets what its scene needs, starting from Reset() when it wants the
// defaults back.
struct RenderSettings {
  Color ambientLight{0.45f, 0.47f, 0.52f, 1};

  bool fog = false;
  Color fogColor{0.6f, 0.68f, 0.78f, 1};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;

  // A sky material wins over the gradient. It shows its main texture when it
  // has one (a panorama: left edge at +Z, turning right), else the colours
  // "_SkyTint" (top), "_HorizonColor" and "_GroundColor", each falling back
  // to the gradient colours below.
  std::shared_ptr<Material> skybox;
  Color skyTopColor{0.25f, 0.5f, 0.9f, 1};
  Color skyHorizonColor{0.72f, 0.84f, 0.96f, 1};
  Color skyGroundColor{0.36f, 0.38f, 0.4f, 1};

  // The light that counts as the sun; when unset the brightest enabled
  // directional light does.
  Ref<Light> sun;

  // Fog amount 0..1 at a depth in front of the camera (along its view), as
  // the front end applies it.
  float FogFactor(float distance) const;

  // The sky's three colours after the skybox material's own have their say.
  struct SkyColors {
    Color top, horizon, ground;
    // The gradient along a direction.
    Color Along(const Vector3& direction) const;
  };
  SkyColors ResolveSky() const;
  // The gradient sky seen along a direction (the front end draws the same).
  Color SkyColor(const Vector3& direction) const;
  // How far below the horizon (in the view direction's height) the gradient
  // has reached the ground colour; beneath it the sky is that colour alone.
  static constexpr float kSkyGroundDepth = 0.08f;

  static RenderSettings& Current();
  static void Reset();
};

}  // namespace engine
