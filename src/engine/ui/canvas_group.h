#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Fades a UI tree as a whole: its alpha multiplies every colour drawn at and
// below its object. The tree still lays out and catches the pointer, so a
// faded-out control keeps working for a tap, the keys and automation.
class CanvasGroup : public Component {
  TR_COMPONENT(CanvasGroup, Component)
 public:
  float alpha = 1;

  void SetAlpha(float a) { alpha = Clamp01(a); }
};

}  // namespace engine
