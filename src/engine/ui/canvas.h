#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// ExpandToFit scales by the smaller of the width and height ratios, so the
// whole reference resolution fits on any screen shape and the canvas grows
// in the other direction.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ExpandToFit };

// The root of a UI tree, drawn over the 3D view and covering the whole screen.
// Its rectangles are laid out in canvas units: with ScaleWithScreenSize one
// unit is one pixel at the reference resolution, scaled on other screens by
// the width ratio, the height ratio or (matchWidthOrHeight between 0 and 1)
// their geometric blend. Canvases with a higher sortingOrder draw on top;
// equal orders draw in the order they woke in. A Canvas below another Canvas lays out
// as a plain rectangle of its parent's tree.
class Canvas : public Component {
  TR_COMPONENT(Canvas, Component)
 public:
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0;  // 0 width, 1 height
  float scaleFactor = 1;         // pixels per unit with ConstantPixelSize
  int sortingOrder = 0;

  // Pixels per canvas unit on a screen of that size (1, with a logged error,
  // for sizes that are not positive).
  float ScaleFactorFor(const Vector2& screenSize) const;
  // Not below another canvas.
  bool IsRoot() const;

  void Awake() override;
};

}  // namespace engine
