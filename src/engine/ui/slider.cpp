/*
 * Keeps a value within its range and turns pointer positions into values. A press or drag becomes
 * a fraction of the slider's width on screen, which SetNormalizedValue maps onto the range and
 * SetValue stores. Settle checks each new value first, and Notify runs only when the stored value
 * changes.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace engine {

TR_DEFINE_COMPONENT(Slider) {
  ops.Add("SetValue", &Slider::SetValue);
}

bool Slider::Settle(float v, float& out) const {
  if (std::isnan(v)) {
    Log::Errorf("Slider '{}': a value that is not a number was refused", gameObject().name);
    return false;
  }
  // std::clamp needs its bounds in order; sorting them lets a range run backwards, such as 10 at
  // the left and 0 at the right.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  // Clamping comes last so that rounding cannot leave the range: with a maximum of 2.5, 2.6 rounds
  // to 3 and is brought back to 2.5.
  out = std::clamp(wholeNumbers ? std::round(v) : v, lo, hi);
  return true;
}

void Slider::SetValue(float v) {
  float settled = 0;
  // An unchanged value stops here, so a handler that sets the same value again does not start
  // another round.
  if (!Settle(v, settled) || settled == value_) return;
  value_ = settled;
  Notify();
}

void Slider::SetValueWithoutNotify(float v) {
  float settled = 0;
  if (Settle(v, settled)) value_ = settled;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below.
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) {
    Log::Errorf("Slider '{}': a position that is not a number was refused", gameObject().name);
    return;
  }
  SetValue(minValue + (maxValue - minValue) * Clamp01(t));
}

void Slider::Notify() {
  // Copies first: a handler may destroy this slider with its scene.
  const float v = value_;
  const std::vector<OpBinding> bindings = onValueChanged;
  const std::vector<std::function<void(float)>> calls = listeners;
  RunBindings(bindings, Arg(v), "Slider '" + gameObject().name + "'");
  for (const auto& fn : calls)
    if (fn) fn(v);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  FollowPointer(e);
}

void Slider::OnDrag(const PointerEventData& e) {
  FollowPointer(e);
}

void Slider::FollowPointer(const PointerEventData& e) {
  if (!IsInteractable()) return;
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const std::optional<Rect> r = rt->ScreenRect(e.screenSize);
  if (!r || r->width <= 0) return;
  // For a track starting at x 100 and 300 wide, a pointer at 250 gives 0.5; positions past the
  // ends are clamped later.
  SetNormalizedValue((e.position.x - r->x) / r->width);
}

}  // namespace engine
