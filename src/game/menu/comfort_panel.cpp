/*
 * Changes the shared comfort and graphics settings from the menu's controls and redraws the panel
 * from what is then stored. A comfort or graphics setter writes the new value first and then calls
 * Changed, which saves and refreshes; the touch button mode has its own save and goes straight to
 * Refresh. Refresh reads everything back instead of taking it from the setters, so labels and
 * sliders show values as they stand after rounding and clamping.
 */
#include "game/menu/comfort_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/comfort_settings.h"
#include "engine/graphics/graphics_quality.h"
#include "game/shell/comfort_prefs.h"
#include "game/shell/touch_buttons.h"

namespace game {

using engine::ComfortSettings;

namespace {

// An unset label is skipped, so a panel may leave out any of these texts.
void Say(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

const char* OnOff(bool on) {
  return on ? "ON" : "OFF";
}

}  // namespace

TR_DEFINE_COMPONENT(ComfortPanel) {
  ops.Add("ToggleCameraShake", &ComfortPanel::ToggleCameraShake);
  ops.Add("ToggleRadialBlur", &ComfortPanel::ToggleRadialBlur);
  ops.Add("ToggleReducedFlashes", &ComfortPanel::ToggleReducedFlashes);
  ops.Add("ToggleColourBlindMarkers", &ComfortPanel::ToggleColourBlindMarkers);
  ops.Add("NextTextSize", &ComfortPanel::NextTextSize);
  ops.Add("SetFieldOfView", &ComfortPanel::SetFieldOfView);
  ops.Add("SetCameraDistance", &ComfortPanel::SetCameraDistance);
  ops.Add("NextGraphicsQuality", &ComfortPanel::NextGraphicsQuality);
  ops.Add("SetRenderScale", &ComfortPanel::SetRenderScale);
  ops.Add("NextTouchButtons", &ComfortPanel::NextTouchButtons);
  ops.Add("Refresh", &ComfortPanel::Refresh);
}

void ComfortPanel::Awake() {
  Refresh();
}

void ComfortPanel::ToggleCameraShake() {
  ComfortSettings::Current().cameraShake = !ComfortSettings::Current().cameraShake;
  Changed();
}

void ComfortPanel::ToggleRadialBlur() {
  ComfortSettings::Current().radialBlur = !ComfortSettings::Current().radialBlur;
  Changed();
}

void ComfortPanel::ToggleReducedFlashes() {
  ComfortSettings::Current().reducedFlashes = !ComfortSettings::Current().reducedFlashes;
  Changed();
}

void ComfortPanel::ToggleColourBlindMarkers() {
  ComfortSettings::Current().colourBlindMarkers = !ComfortSettings::Current().colourBlindMarkers;
  Changed();
}

void ComfortPanel::NextTextSize() {
  ComfortSettings& c = ComfortSettings::Current();
  // Steps through the table and wraps: with three sizes, 2 becomes 3 % 3 = 0. The cast keeps the
  // sum signed, as size() is unsigned.
  c.textSize = (c.textSize + 1) % static_cast<int>(ComfortSettings::kTextScales.size());
  Changed();
}

// Whole degrees, as the slider steps.
void ComfortPanel::SetFieldOfView(float degrees) {
  // NaN would pass through std::clamp unchanged and then be saved, so it is dropped before
  // anything is stored.
  if (!std::isfinite(degrees)) return;
  ComfortSettings::Current().fieldOfView = std::clamp(
      std::round(degrees), ComfortSettings::kMinFieldOfView, ComfortSettings::kMaxFieldOfView);
  Changed();
}

void ComfortPanel::SetCameraDistance(float scale) {
  // Same guard as for the field of view. The scale is clamped but not rounded, so the label's two
  // decimals can hide a finer value.
  if (!std::isfinite(scale)) return;
  ComfortSettings::Current().cameraDistance =
      std::clamp(scale, ComfortSettings::kMinCameraDistance, ComfortSettings::kMaxCameraDistance);
  Changed();
}

void ComfortPanel::NextGraphicsQuality() {
  // Wraps from the last level to the first, which relies on the qualities being numbered from 0
  // without gaps.
  const int next =
      (static_cast<int>(engine::GraphicsChoice::Quality()) + 1) % engine::kGraphicsQualityCount;
  engine::GraphicsChoice::Choose(static_cast<engine::GraphicsQuality>(next));
  Changed();
}

// Steps of 5 %, as the slider's whole numbers show them.
void ComfortPanel::SetRenderScale(float percent) {
  if (!std::isfinite(percent)) return;
  // Rounds to the nearest step: 73 / 5 = 14.6 gives 15, so 75, while 72 gives 14 and so 70.
  engine::GraphicsChoice::ChooseRenderScale(static_cast<int>(std::lround(percent / 5) * 5));
  Changed();
}

void ComfortPanel::NextTouchButtons() {
  SaveTouchButtonsMode(NextTouchButtonsMode(SavedTouchButtonsMode()));
  Refresh();
}

// Takes no value, so a setter must have stored its change before calling this.
void ComfortPanel::Changed() {
  SaveComfortPrefs();
  Refresh();
}

void ComfortPanel::Refresh() {
  const ComfortSettings& c = ComfortSettings::Current();
  Say(CameraShakeState, OnOff(c.cameraShake));
  Say(RadialBlurState, OnOff(c.radialBlur));
  Say(ReducedFlashesState, OnOff(c.reducedFlashes));
  Say(ColourBlindMarkersState, OnOff(c.colourBlindMarkers));
  static const char* const kSizes[] = {"SMALL", "NORMAL", "LARGE"};
  // Stops the build if a text size is added without a name here, which keeps the index below
  // within both tables.
  static_assert(std::size(kSizes) == ComfortSettings::kTextScales.size());
  // An out-of-range size only changes the label to NORMAL; the setting itself is left as it is.
  const bool known = c.textSize >= 0 && c.textSize < static_cast<int>(std::size(kSizes));
  Say(TextSizeState, known ? kSizes[c.textSize] : "NORMAL");
  Say(FieldOfViewValue, fmt::format("{:.0f}", c.fieldOfView));
  Say(CameraDistanceValue, fmt::format("{:.2f}x", c.cameraDistance));
  // Set without notifying, so that a redraw does not come back through the setter and save again.
  if (FieldOfViewSlider) FieldOfViewSlider->SetValueWithoutNotify(c.fieldOfView);
  if (CameraDistanceSlider) CameraDistanceSlider->SetValueWithoutNotify(c.cameraDistance);
  Say(GraphicsQualityState, engine::GraphicsQualityName(engine::GraphicsChoice::Quality()));
  const int scale = engine::GraphicsChoice::RenderScale();
  Say(RenderScaleValue, fmt::format("{} %", scale));
  if (RenderScaleSlider) RenderScaleSlider->SetValueWithoutNotify(static_cast<float>(scale));
  Say(TouchButtonsState, std::string(TouchButtonsModeName(SavedTouchButtonsMode())));
}

}  // namespace game
