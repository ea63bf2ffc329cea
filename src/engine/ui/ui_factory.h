#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/op_binding.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class Scene;
class Slider;
class Text;

// Quick construction of menus. Every object is named as passed and gets a
// RectTransform; each call is one build, so fields are set before Awake.
// Sizes are canvas units; move things afterwards through the RectTransform.

// A root canvas at the reference resolution 1280 x 720.
Canvas& MakeCanvas(Scene& scene, std::string name);
// A coloured rectangle that fills its parent.
Image& MakePanel(GameObject& parent, std::string name, const Color& color);
// 160 x 40 at the parent's centre, with its label in a child "Text". An
// empty binding binds nothing.
Button& MakeButton(GameObject& parent, std::string name, std::string label, OpBinding binding = {});
// A label that fills its parent, centred.
Text& MakeText(GameObject& parent, std::string name, std::string text, int fontSize = 24);
// 300 x 30 at the parent's centre; the value is set without notifying.
Slider& MakeSlider(GameObject& parent, std::string name, float minValue, float maxValue,
                   float value, OpBinding binding = {});
// 100 x 100 at the parent's centre.
Image& MakeImage(GameObject& parent, std::string name, std::string picture,
                 const Color& color = {});

}  // namespace engine
