/*
 * Turns the engine's panel, text, button, image and slider makers into pieces placed by anchor,
 * offset and size. Makers build a widget, adjust its fields and hand it to Place, then return it
 * by reference so the caller can wrap it further. Small modifiers set one field on a finished
 * button and most return the same button, so they nest inside one another. Bind and its relatives
 * attach an operation, given by name, on a target component.
 */
#include "content/main_menu/menu_widgets.h"

#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_navigation.h"
#include "engine/ui/ui_system.h"
#include "game/menu/games_links.h"
#include "game/shell/control_bindings.h"

namespace content::menu {

namespace {

// One build per widget, so Awake sees the finished fields.
struct BuildScope {
  BuildScope() { engine::Engine::Current().BeginBuild(); }
  ~BuildScope() { engine::Engine::Current().EndBuild(); }
  // A copied scope would run EndBuild twice for a single BeginBuild, so copying is ruled out.
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace

// Pins the rectangle to one point of its parent, replacing any earlier layout. An object without a
// RectTransform is left as it is, with no error.
void Place(engine::GameObject& g, const engine::Vector2& anchor, const engine::Vector2& position,
           const engine::Vector2& size) {
  if (auto* rect = g.GetComponent<engine::RectTransform>())
    rect->SetPointAnchor(anchor, position, size);
}

// Starts stretched over the whole parent. The build scope closes on return, after the layer and
// the rectangle are set.
engine::GameObject& Group(engine::GameObject& parent, const std::string& name) {
  BuildScope build;
  engine::GameObject& g = parent.AddChild(name);
  g.layer = parent.layer;
  g.AddComponent<engine::RectTransform>().Stretch();
  return g;
}

// Group has already closed its build scope when Place swaps the stretched layout for a fixed one,
// so the size passed here is the one that stays.
engine::GameObject& GroupAt(engine::GameObject& parent, const std::string& name,
                            const engine::Vector2& anchor, const engine::Vector2& position,
                            const engine::Vector2& size) {
  engine::GameObject& g = Group(parent, name);
  Place(g, anchor, position, size);
  return g;
}

// The only maker of a coloured panel here that skips Place: the extent stays as MakePanel sets it,
// which is what separates it from Box.
engine::GameObject& Screen(engine::GameObject& parent, const std::string& name,
                           const engine::Color& color) {
  return engine::MakePanel(parent, name, color).gameObject();
}

engine::GameObject& Box(engine::GameObject& parent, const std::string& name,
                        const engine::Vector2& anchor, const engine::Vector2& position,
                        const engine::Vector2& size, const engine::Color& color) {
  engine::GameObject& g = engine::MakePanel(parent, name, color).gameObject();
  Place(g, anchor, position, size);
  return g;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    int fontSize, const engine::Vector2& anchor, const engine::Vector2& position,
                    const engine::Vector2& size, const engine::Color& color,
                    engine::TextAnchor align) {
  engine::Text& t = engine::MakeText(parent, name, text, fontSize);
  t.color = color;
  t.alignment = align;
  Place(t.gameObject(), anchor, position, size);
  return t;
}

// The background takes the given colour, while the caption is white whatever that colour is. A
// missing image or caption is skipped, and the button is still returned.
engine::Button& ButtonAt(engine::GameObject& parent, const std::string& name,
                         const std::string& label, const engine::Vector2& anchor,
                         const engine::Vector2& position, const engine::Vector2& size,
                         const engine::Color& color, int fontSize) {
  engine::Button& b = engine::MakeButton(parent, name, label);
  engine::GameObject& g = b.gameObject();
  Place(g, anchor, position, size);
  if (auto* image = g.GetComponent<engine::Image>()) image->color = color;
  // The caption is found by its child name, so this lookup depends on MakeButton calling that
  // child "Text".
  if (engine::GameObject* text = g.FindChild("Text"))
    if (auto* t = text->GetComponent<engine::Text>()) {
      t->color = palette::kText;
      t->fontSize = fontSize;
    }
  return b;
}

// Writes the object's single tag, as PauseKey, ResetKey and CameraKey do. Nesting two of them on
// one button keeps only the outer one's tag.
engine::Button& BackKey(engine::Button& button) {
  button.gameObject().tag = game::kBackKeyTag;
  return button;
}

engine::Button& PlayHud(engine::Button& button) {
  button.navigable = false;
  return button;
}

void PlayHud(engine::GameObject& group) {
  engine::SetNavigable(group, false);
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                       const std::string& picture, const engine::Vector2& anchor,
                       const engine::Vector2& position, const engine::Vector2& size,
                       const engine::Color& tint) {
  engine::Image& image = engine::MakeImage(parent, name, picture, tint);
  // A picture must not take the pointer, or it would block taps on a button it overlaps.
  image.raycastTarget = false;
  Place(image.gameObject(), anchor, position, size);
  return image;
}

// The range is fixed at 0 to 1, so the value is a fraction: 0.5 puts the handle halfway.
engine::Slider& SliderAt(engine::GameObject& parent, const std::string& name,
                         const engine::Vector2& anchor, const engine::Vector2& position,
                         const engine::Vector2& size, float value) {
  engine::Slider& s = engine::MakeSlider(parent, name, 0, 1, value);
  s.fillColor = palette::kAccent;
  Place(s.gameObject(), anchor, position, size);
  return s;
}

void Bind(engine::Button& button, engine::Component& target, const std::string& op,
          engine::Arg arg) {
  button.AddBinding({engine::Ref<engine::Component>(target), op, std::move(arg)});
}

void Bind(engine::Slider& slider, engine::Component& target, const std::string& op) {
  // No fixed argument goes with a slider's operation, unlike a button's.
  slider.AddBinding({engine::Ref<engine::Component>(target), op, {}});
}

void BindShow(engine::Button& button, engine::Component& menu, engine::GameObject& panel,
              bool shown) {
  // The operation is chosen once, when the button is built: this is no toggle, so opening and
  // closing a panel takes two bindings.
  Bind(button, menu, shown ? "ActivatePanel" : "DeactivatePanel", engine::Arg(&panel));
}

engine::Button& PauseKey(engine::Button& button) {
  button.gameObject().tag = engine::kPauseKeyTag;
  return button;
}

engine::Button& ResetKey(engine::Button& button) {
  button.gameObject().tag = game::kResetKeyTag;
  return button;
}

engine::Button& CameraKey(engine::Button& button) {
  button.gameObject().tag = game::kCameraKeyTag;
  return button;
}

engine::Button& ActionAt(engine::GameObject& parent, engine::Component& target,
                         const std::string& name, const std::string& label,
                         const engine::Vector2& anchor, const engine::Vector2& at,
                         const engine::Vector2& size, const std::string& op, engine::Arg arg,
                         const engine::Color& colour) {
  // The caption size is fixed at 24 here, a little below ButtonAt's default of 26.
  engine::Button& b = ButtonAt(parent, name, label, anchor, at, size, colour, 24);
  Bind(b, target, op, std::move(arg));
  return b;
}

// Sets a flag and leaves the tag alone, so it combines with a key tag in either order.
engine::Button& MainAction(engine::Button& button) {
  button.mainAction = true;
  return button;
}

}  // namespace content::menu
