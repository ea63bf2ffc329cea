/*
 * Decides the quality and render scale in force by asking sources in order: a forced value, then
 * the saved comfort settings, then a fallback. Forced values and the renderer's pick are
 * process-wide state, while saved ones belong to the current engine. A player's choice drops the
 * matching forced value and writes to the settings, so the next read finds it.
 */
#include "engine/graphics/graphics_quality.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/engine.h"
#include "engine/graphics/comfort_settings.h"

namespace engine {

namespace {

// The window outlives the engines a process makes, so these are the process's.
GraphicsQuality g_rendererPick = GraphicsQuality::Medium;
std::optional<GraphicsQuality> g_forcedQuality;
std::optional<int> g_forcedScale;

// Null when there is no engine or it holds no comfort settings; callers then use their fallback.
const ComfortSettings* Saved() {
  return Engine::HasCurrent() ? Engine::Current().Find<ComfortSettings>() : nullptr;
}

}  // namespace

std::optional<GraphicsQuality> GraphicsQualityFromName(std::string_view name) {
  std::string lower(name);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "low") return GraphicsQuality::Low;
  if (lower == "medium") return GraphicsQuality::Medium;
  if (lower == "high") return GraphicsQuality::High;
  return std::nullopt;
}

const char* GraphicsQualityName(GraphicsQuality quality) {
  switch (quality) {
    case GraphicsQuality::Low:
      return "LOW";
    case GraphicsQuality::Medium:
      return "MEDIUM";
    case GraphicsQuality::High:
      return "HIGH";
  }
  // Reached when the value was cast from a number outside the three enumerators.
  return "MEDIUM";
}

GraphicsQuality GraphicsChoice::Quality() {
  if (g_forcedQuality) return *g_forcedQuality;
  const ComfortSettings* c = Saved();
  // The range check guards the cast below; -1, meaning no pick yet, falls through to the
  // renderer's pick.
  if (c && c->graphicsQuality >= 0 && c->graphicsQuality < kGraphicsQualityCount)
    return static_cast<GraphicsQuality>(c->graphicsQuality);
  return g_rendererPick;
}

int GraphicsChoice::RenderScale() {
  if (g_forcedScale) return *g_forcedScale;
  const ComfortSettings* c = Saved();
  // Clamped on reading too, so a saved 30 draws at 50 even before Sanitize runs.
  return c ? std::clamp(c->renderScale, kMinRenderScale, kMaxRenderScale) : kMaxRenderScale;
}

void GraphicsChoice::SetRendererPick(GraphicsQuality quality) {
  g_rendererPick = quality;
}

GraphicsQuality GraphicsChoice::RendererPick() {
  return g_rendererPick;
}

// Replaces both values at once: an empty argument clears what an earlier call forced.
void GraphicsChoice::Force(std::optional<GraphicsQuality> quality, std::optional<int> renderScale) {
  g_forcedQuality = quality;
  g_forcedScale =
      renderScale ? std::optional<int>(std::clamp(*renderScale, kMinRenderScale, kMaxRenderScale))
                  : std::nullopt;
}

void GraphicsChoice::Choose(GraphicsQuality quality) {
  // Without this reset Quality() would go on returning the forced value. A forced render scale
  // stays in place.
  g_forcedQuality.reset();
  ComfortSettings::Current().graphicsQuality = static_cast<int>(quality);
}

void GraphicsChoice::ChooseRenderScale(int percent) {
  g_forcedScale.reset();
  ComfortSettings::Current().renderScale = std::clamp(percent, kMinRenderScale, kMaxRenderScale);
}

}  // namespace engine
