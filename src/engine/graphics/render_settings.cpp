/*
 * Works out how much fog covers a point and which colour the sky has in a direction, and reaches
 * the current engine's set of these values. SkyColor first settles the three sky colours in
 * ResolveSky, then blends them by height in Along, so the compass direction plays no part. Nothing
 * is cached, so a changed field shows in the next call.
 */
#include "engine/graphics/render_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/colors.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"

namespace engine {

float RenderSettings::FogFactor(float distance) const {
  if (!fog) return 0.0f;
  distance = std::max(distance, 0.0f);
  switch (fogMode) {
    case FogMode::Linear: {
      const float span = fogEndDistance - fogStartDistance;
      // An empty or reversed span would divide by zero or turn the ramp round, so the fog becomes
      // a hard step at the end distance.
      if (span <= 0) return distance >= fogEndDistance ? 1.0f : 0.0f;
      return Clamp01((distance - fogStartDistance) / span);
    }
    case FogMode::Exponential:
      return 1.0f - std::exp(-fogDensity * distance);
    case FogMode::ExponentialSquared: {
      const float d = fogDensity * distance;
      return 1.0f - std::exp(-d * d);
    }
  }
  return 0.0f;
}

RenderSettings::SkyColors RenderSettings::ResolveSky() const {
  SkyColors c{skyTopColor, skyHorizonColor, skyGroundColor};
  if (!skybox) return c;
  if (skybox->HasColor("_SkyTint")) c.top = skybox->GetColor("_SkyTint");
  if (skybox->HasColor("_HorizonColor")) c.horizon = skybox->GetColor("_HorizonColor");
  if (skybox->HasColor("_GroundColor")) c.ground = skybox->GetColor("_GroundColor");
  return c;
}

namespace {
float SmoothStep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}
}  // namespace

Color RenderSettings::SkyColor(const Vector3& direction) const {
  return ResolveSky().Along(direction);
}

Color RenderSettings::SkyColors::Along(const Vector3& direction) const {
  const float len = glm::length(direction);
  // A zero vector has no direction; height 0 gives it the plain horizon colour.
  const float y = len > 0 ? direction.y / len : 0;
  // Keep in step with the sky function of the scene shaders.
  if (y >= 0) return LerpColor(horizon, top, SmoothStep(0.0f, 0.45f, y));
  return LerpColor(horizon, ground, SmoothStep(0.0f, kSkyGroundDepth, -y));
}

RenderSettings& RenderSettings::Current() {
  return Graphics::Current().renderSettings;
}

void RenderSettings::Reset() {
  // Replaces the whole set, so the skybox and the chosen sun go too.
  Current() = RenderSettings{};
}

}  // namespace engine
