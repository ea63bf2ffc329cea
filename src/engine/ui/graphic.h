#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Something drawn in a UI rectangle. A raycast target catches the pointer:
// it passes the events to the nearest handler at or above it, and blocks what
// lies beneath, even when fully transparent.
class Graphic : public Component {
  TR_COMPONENT(Graphic, Component)
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  void SetAlpha(float alpha) { color.a = Clamp01(alpha); }
  void SetRaycastTarget(bool on) { raycastTarget = on; }
};

}  // namespace engine
