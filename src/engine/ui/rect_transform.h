#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;
class RectTransform;

// A screen rectangle in pixels. Origin at the bottom-left of the screen, y up
// (as OpenGL and the input positions have it).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The lower and left edges belong to the rectangle, the upper and right do not.
  bool Contains(const Vector2& p) const {
    return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax();
  }
  bool operator==(const Rect&) const = default;
};

// Where a rectangle lies: its pivot point on screen (pixels), pixels per
// canvas unit on each axis, its size in canvas units and its pivot (0..1).
struct UiFrame {
  Vector2 pivotPoint{0, 0};
  Vector2 scale{1, 1};
  Vector2 size{0, 0};
  Vector2 pivot{0.5f, 0.5f};

  // A root canvas covers the whole screen.
  static UiFrame OfCanvas(const Canvas& canvas, const Vector2& screenSize);
  UiFrame Child(const RectTransform& child) const;
  Rect ScreenRect() const;
};

// A UI rectangle laid out relative to its parent rectangle (or the canvas):
// anchorMin/anchorMax mark fractions of the parent, sizeDelta is the size
// beyond the anchors' span, anchoredPosition moves the pivot away from the
// anchors' reference point, all in canvas units. The object's localScale
// (x, y) scales it around its pivot; rotation is for drawing only.
class RectTransform : public Component {
  TR_COMPONENT(RectTransform, Component)
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // Both anchors at one point of the parent; position and size in canvas units.
  void SetPointAnchor(const Vector2& anchor, const Vector2& position, const Vector2& size);
  // Fills the parent, `inset` units in from each edge.
  void Stretch(float inset = 0);
  // For buttons that show and hide panels.
  void SetActive(bool active);

  // The nearest RectTransform above this one, if any.
  RectTransform* ParentRect() const;
  // The canvas at the top of this rectangle's chain; null when it has none.
  Canvas* RootCanvas() const;
  // Pixels on a screen of that size; none when no canvas holds this rectangle.
  std::optional<Rect> ScreenRect(const Vector2& screenSize) const;
  // On the device's current screen.
  std::optional<Rect> ScreenRect() const;
};

}  // namespace engine
