#pragma once

#include <functional>
#include <vector>

#include "engine/ui/op_binding.h"
#include "engine/ui/selectable.h"

namespace engine {

// A horizontal slider from minValue (left) to maxValue (right). Its object's
// Image, if any, is the track; the renderer draws the fill and the handle.
// Set the range before the value.
class Slider : public Selectable {
  TR_COMPONENT(Slider, Selectable)
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // A binding without an argument receives the new value as a float.
  std::vector<OpBinding> onValueChanged;
  std::vector<std::function<void(float)>> listeners;
  Color fillColor{0.25f, 0.6f, 1, 1};
  Color handleColor{1, 1, 1, 1};

  float value() const { return value_; }
  // Clamps to the range, rounds with wholeNumbers, and notifies when the value changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 along the range: the fill fraction to draw.
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  void AddBinding(OpBinding binding) { onValueChanged.push_back(std::move(binding)); }
  void AddListener(std::function<void(float)> fn) { listeners.push_back(std::move(fn)); }

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  // False (with a logged error) for a value that is not a number.
  bool Settle(float v, float& out) const;
  void Notify();
  void FollowPointer(const PointerEventData& e);

  float value_ = 0;
};

}  // namespace engine
