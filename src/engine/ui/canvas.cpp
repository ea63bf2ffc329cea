/*
 * Turns a screen size into the number of pixels one canvas unit takes, and tells a root canvas
 * from a nested one. On waking, a canvas registers with the UiSystem, which later asks IsRoot
 * which trees to draw, while UiFrame::OfCanvas takes its starting scale from ScaleFactorFor.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_system.h"

namespace engine {

TR_DEFINE_COMPONENT(Canvas) {}

void Canvas::Awake() {
  // The event system that turns pointer input into clicks comes with the first canvas.
  Engine::Current().Get<UiSystem>().Track(*this);
}

float Canvas::ScaleFactorFor(const Vector2& screenSize) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
    // Layout divides the screen size by this result, so zero, negative, NaN and infinite factors
    // fall back to 1.
    if (scaleFactor > 0 && std::isfinite(scaleFactor)) return scaleFactor;
    Log::Errorf("Canvas '{}': scale factor {} is not positive; 1 used", gameObject().name,
                scaleFactor);
    return 1;
  }
  if (!(screenSize.x > 0 && screenSize.y > 0 && referenceResolution.x > 0 &&
        referenceResolution.y > 0)) {
    Log::Errorf("Canvas '{}': screen {}x{} or reference {}x{} is not positive; scale 1 used",
                gameObject().name, screenSize.x, screenSize.y, referenceResolution.x,
                referenceResolution.y);
    return 1;
  }
  if (scaleMode == CanvasScaleMode::ExpandToFit)
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
  const float m =
      std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0;
  // Blending the logarithms lets opposite ratios cancel: a width ratio of 2 and a height ratio of
  // 0.5 with m at 0.5 give logs 1 and -1, so the scale is 1, where a plain average would give
  // 1.25.
  const float logW = std::log2(screenSize.x / referenceResolution.x);
  const float logH = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(logW + (logH - logW) * m);
}

bool Canvas::IsRoot() const {
  for (GameObject* g = gameObject().Parent(); g; g = g->Parent())
    if (g->GetComponent<Canvas>()) return false;
  return true;
}

}  // namespace engine
