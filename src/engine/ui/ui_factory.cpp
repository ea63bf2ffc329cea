/*
 * Builds ready-made widgets. Each Make function opens a build, creates an object with a
 * RectTransform, adds the components and fills in their fields before the build closes. Builds
 * nest, since MakeButton calls MakeText inside its own.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Opens a build for one widget, so Awake sees the finished fields.
struct BuildScope {
  BuildScope() { Engine::Current().BeginBuild(); }
  // Runs on each way out of the scope, exceptions included, so that every BeginBuild is matched.
  ~BuildScope() { Engine::Current().EndBuild(); }
  // A copy would end the same build twice.
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// Centres the new object on its parent at a fixed size; panels and labels pass a zero size because
// Stretch replaces it straight afterwards.
GameObject& MakeRectObject(GameObject& parent, std::string name, const Vector2& size) {
  GameObject& g = parent.AddChild(std::move(name));
  g.layer = parent.layer;
  g.AddComponent<RectTransform>().SetPointAnchor({0.5f, 0.5f}, {0, 0}, size);
  return g;
}

// An empty binding means none; one naming an operation must have its target.
void AddBinding(std::vector<OpBinding>& list, OpBinding binding, const std::string& widget) {
  // A live target is bound, a missing one with an operation name is logged, and a binding with
  // neither is passed over silently.
  if (binding.target) {
    list.push_back(std::move(binding));
  } else if (!binding.op.empty()) {
    Log::Errorf("'{}': the target of '{}' is missing; not bound", widget, binding.op);
  }
}

}  // namespace

Canvas& MakeCanvas(Scene& scene, std::string name) {
  BuildScope build;
  GameObject& g = scene.CreateObject(std::move(name));
  // Its default size of 100 x 100 has no effect on a root canvas: UiFrame::OfCanvas takes the size
  // from the screen and reads only the pivot here.
  g.AddComponent<RectTransform>();
  return g.AddComponent<Canvas>();
}

Image& MakePanel(GameObject& parent, std::string name, const Color& color) {
  BuildScope build;
  GameObject& g = MakeRectObject(parent, std::move(name), {0, 0});
  g.GetComponent<RectTransform>()->Stretch();
  Image& image = g.AddComponent<Image>();
  image.color = color;
  return image;
}

Button& MakeButton(GameObject& parent, std::string name, std::string label, OpBinding binding) {
  BuildScope build;
  GameObject& g = MakeRectObject(parent, std::move(name), {160, 40});
  g.AddComponent<Image>();
  Button& button = g.AddComponent<Button>();
  // The name parameter was moved into the object above, so the log label comes from g.name.
  AddBinding(button.onClick, std::move(binding), g.name);
  // As a child, the label comes after the button's Image in the draw list and so lies on top of
  // it.
  MakeText(g, "Text", std::move(label), 24);
  return button;
}

Text& MakeText(GameObject& parent, std::string name, std::string text, int fontSize) {
  BuildScope build;
  GameObject& g = MakeRectObject(parent, std::move(name), {0, 0});
  g.GetComponent<RectTransform>()->Stretch();
  Text& t = g.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.alignment = TextAnchor::MiddleCenter;
  return t;
}

Slider& MakeSlider(GameObject& parent, std::string name, float minValue, float maxValue,
                   float value, OpBinding binding) {
  BuildScope build;
  GameObject& g = MakeRectObject(parent, std::move(name), {300, 30});
  g.AddComponent<Image>().color = {0.2f, 0.2f, 0.2f, 1};
  Slider& slider = g.AddComponent<Slider>();
  slider.minValue = minValue;
  slider.maxValue = maxValue;
  // The range must be set first because the value is clamped to it: against the default 0 to 1, a
  // value of 50 would be stored as 1.
  slider.SetValueWithoutNotify(value);
  AddBinding(slider.onValueChanged, std::move(binding), g.name);
  return slider;
}

Image& MakeImage(GameObject& parent, std::string name, std::string picture, const Color& color) {
  BuildScope build;
  // The size is fixed and does not follow the picture's own dimensions.
  GameObject& g = MakeRectObject(parent, std::move(name), {100, 100});
  Image& image = g.AddComponent<Image>();
  image.picture = std::move(picture);
  image.color = color;
  return image;
}

}  // namespace engine
