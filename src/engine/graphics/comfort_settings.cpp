/*
 * Turns the stored comfort choices into numbers that callers can use, and repairs stored values
 * that are out of range. The scaling methods read the fields afresh on each call, so a changed
 * choice shows at the next call. TextScale checks its index itself and so works before Sanitize
 * has run.
 */
#include "engine/graphics/comfort_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics_quality.h"

namespace engine {

namespace {

constexpr int kDefaultTextSize = 1;

// Both ends count as inside; NaN and the infinities count as outside.
bool Within(float value, float low, float high) {
  return std::isfinite(value) && value >= low && value <= high;
}

}  // namespace

ComfortSettings& ComfortSettings::Current() {
  return Engine::Current().Get<ComfortSettings>();
}

float ComfortSettings::TextScale() const {
  if (textSize < 0 || textSize >= static_cast<int>(kTextScales.size())) return 1;
  return kTextScales[static_cast<size_t>(textSize)];
}

// Rounds to the nearest whole particle but keeps at least one, so a small burst still shows: 10
// gives 2.5 and then 3, while 1 gives 0.25, rounds to 0 and is raised to 1. Zero and negative
// counts come back unchanged.
int ComfortSettings::Particles(int count) const {
  if (!reducedFlashes || count <= 0) return count;
  return std::max(1,
                  static_cast<int>(std::lround(static_cast<float>(count) * kReducedParticleShare)));
}

float ComfortSettings::ParticleRate(float rate) const {
  return reducedFlashes ? rate * kReducedParticleShare : rate;
}

// A bad value goes to its default, not to the nearest limit: a field of view of 100 becomes 60,
// not 90.
void ComfortSettings::Sanitize() {
  if (!Within(fieldOfView, kMinFieldOfView, kMaxFieldOfView)) {
    Log::Warningf("Comfort: field of view {} is outside {}..{}; using {}", fieldOfView,
                  kMinFieldOfView, kMaxFieldOfView, kDefaultFieldOfView);
    fieldOfView = kDefaultFieldOfView;
  }
  if (!Within(cameraDistance, kMinCameraDistance, kMaxCameraDistance)) {
    Log::Warningf("Comfort: camera distance {} is outside {}..{}; using 1", cameraDistance,
                  kMinCameraDistance, kMaxCameraDistance);
    cameraDistance = 1;
  }
  if (textSize < 0 || textSize >= static_cast<int>(kTextScales.size())) {
    Log::Warningf("Comfort: text size {} is unknown (0..{}); using {}", textSize,
                  static_cast<int>(kTextScales.size()) - 1, kDefaultTextSize);
    textSize = kDefaultTextSize;
  }
  // -1 passes because it means that no quality has been picked.
  if (graphicsQuality < -1 || graphicsQuality >= kGraphicsQualityCount) {
    Log::Warningf("Comfort: graphics quality {} is unknown (0..{}); the renderer picks",
                  graphicsQuality, kGraphicsQualityCount - 1);
    graphicsQuality = -1;
  }
  if (renderScale < kMinRenderScale || renderScale > kMaxRenderScale) {
    Log::Warningf("Comfort: render scale {} % is outside {}..{}; using {}", renderScale,
                  kMinRenderScale, kMaxRenderScale, kMaxRenderScale);
    renderScale = kMaxRenderScale;
  }
}

}  // namespace engine
