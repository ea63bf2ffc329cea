#pragma once

#include "engine/core/math.h"

namespace engine {

// What a pointer did, in screen pixels (origin bottom-left, y up).
struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0, 0};
  Vector2 delta{0, 0};  // since the previous event of this pointer
  Vector2 pressPosition{0, 0};
  Vector2 screenSize{0, 0};
  bool dragging = false;
};

// A component that takes pointer events from the UI: the topmost raycast
// target under the pointer passes them to the nearest handler at or above it.
// The handler pressed keeps the pointer until it is released; a click comes
// when the release is over the same handler. Drags begin once the pointer has
// moved UiSystem::dragThreshold pixels from where it went down.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*e*/) {}
  virtual void OnPointerUp(const PointerEventData& /*e*/) {}
  virtual void OnPointerClick(const PointerEventData& /*e*/) {}
  virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
  virtual void OnDrag(const PointerEventData& /*e*/) {}
  virtual void OnEndDrag(const PointerEventData& /*e*/) {}
};

}  // namespace engine
