#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// Where a text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A label. It does not catch the pointer unless asked to, so a label laid
// over a button never swallows the button's clicks.
class Text : public Graphic {
  TR_COMPONENT(Text, Graphic)
 public:
  Text() {
    color = {0.196f, 0.196f, 0.196f, 1};
    raycastTarget = false;
  }

  std::string text;
  std::string font;   // empty: the front end's default font
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;

  void SetText(std::string value) { text = std::move(value); }
  // The size drawn: fontSize scaled by the player's text size.
  float ShownFontSize() const;
};

}  // namespace engine
