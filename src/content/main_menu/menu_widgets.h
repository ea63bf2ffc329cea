#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/op_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// Layout pieces of the menu scene, laid out against 1280 x 720 canvas units.
// Positions are offsets from an anchor point of the parent (its centre unless
// given), so edge-bound controls stay on screen on other aspect ratios.
namespace content::menu {

// Anchor points of a parent rectangle.
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1};
inline constexpr engine::Vector2 kBottom{0.5f, 0};
inline constexpr engine::Vector2 kLeft{0, 0.5f};
inline constexpr engine::Vector2 kRight{1, 0.5f};
inline constexpr engine::Vector2 kTopLeft{0, 1};
inline constexpr engine::Vector2 kTopRight{1, 1};
inline constexpr engine::Vector2 kBottomLeft{0, 0};
inline constexpr engine::Vector2 kBottomRight{1, 0};

// The top advert banner covers the top 50 units of the screen; bars and
// titles sit below it.
inline constexpr float kBelowBanner = -92;

// The menu's colours.
namespace palette {
inline constexpr engine::Color kBackdrop{0.05f, 0.06f, 0.1f, 0.94f};
inline constexpr engine::Color kDialog{0.1f, 0.12f, 0.18f, 1};
inline constexpr engine::Color kStrip{0.06f, 0.07f, 0.1f, 0.78f};
inline constexpr engine::Color kButton{0.18f, 0.22f, 0.32f, 1};
inline constexpr engine::Color kAccent{1, 0.72f, 0.05f, 1};
inline constexpr engine::Color kGo{0.12f, 0.66f, 0.28f, 1};
inline constexpr engine::Color kVideo{0.93f, 0.42f, 0.08f, 1};
inline constexpr engine::Color kDanger{0.78f, 0.16f, 0.16f, 1};
inline constexpr engine::Color kText{1, 1, 1, 1};
inline constexpr engine::Color kDimText{0.75f, 0.78f, 0.85f, 1};
inline constexpr engine::Color kDarkText{0.08f, 0.08f, 0.1f, 1};
}  // namespace palette

void Place(engine::GameObject& g, const engine::Vector2& anchor, const engine::Vector2& position,
           const engine::Vector2& size);

// A rectangle that catches nothing: it only groups and lays out its children.
engine::GameObject& Group(engine::GameObject& parent, const std::string& name);
engine::GameObject& GroupAt(engine::GameObject& parent, const std::string& name,
                            const engine::Vector2& anchor, const engine::Vector2& position,
                            const engine::Vector2& size);
// A coloured full-screen panel that keeps the pointer from what lies beneath.
engine::GameObject& Screen(engine::GameObject& parent, const std::string& name,
                           const engine::Color& color = palette::kBackdrop);
// A coloured box.
engine::GameObject& Box(engine::GameObject& parent, const std::string& name,
                        const engine::Vector2& anchor, const engine::Vector2& position,
                        const engine::Vector2& size, const engine::Color& color);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    int fontSize, const engine::Vector2& anchor, const engine::Vector2& position,
                    const engine::Vector2& size, const engine::Color& color = palette::kText,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
engine::Button& ButtonAt(engine::GameObject& parent, const std::string& name,
                         const std::string& label, const engine::Vector2& anchor,
                         const engine::Vector2& position, const engine::Vector2& size,
                         const engine::Color& color = palette::kButton, int fontSize = 26);
// The button closes its panel: the back key taps it while it is on top.
engine::Button& BackKey(engine::Button& button);
// Buttons of a driving HUD (pedals, pause, reset...): while only they are up
// the arrows drive, instead of moving a menu focus over them.
engine::Button& PlayHud(engine::Button& button);
void PlayHud(engine::GameObject& group);
engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                       const std::string& picture, const engine::Vector2& anchor,
                       const engine::Vector2& position, const engine::Vector2& size,
                       const engine::Color& tint = {1, 1, 1, 1});
engine::Slider& SliderAt(engine::GameObject& parent, const std::string& name,
                         const engine::Vector2& anchor, const engine::Vector2& position,
                         const engine::Vector2& size, float value);

// A button that calls `op` on `target` when tapped.
engine::Button& ActionAt(engine::GameObject& parent, engine::Component& target,
                         const std::string& name, const std::string& label,
                         const engine::Vector2& anchor, const engine::Vector2& at,
                         const engine::Vector2& size, const std::string& op, engine::Arg arg = {},
                         const engine::Color& colour = palette::kButton);

// Bindings of the menu's buttons: the component, the operation, its argument.
void Bind(engine::Button& button, engine::Component& target, const std::string& op,
          engine::Arg arg = {});
void Bind(engine::Slider& slider, engine::Component& target, const std::string& op);
// Shows or hides a panel when the button is pressed, through the menu's
// ActivatePanel and DeactivatePanel.
void BindShow(engine::Button& button, engine::Component& menu, engine::GameObject& panel,
              bool shown);

template <typename T>
engine::Ref<T> RefTo(T& target) {
  return engine::Ref<T>(target);
}
// The object a widget sits on, for fields that refer to objects.
inline engine::Ref<engine::GameObject> ObjectOf(engine::Component& c) {
  return engine::Ref<engine::GameObject>(c.gameObject());
}

// The focus of a panel starts on this button (its main action), not on BACK.
engine::Button& MainAction(engine::Button& button);

// Tags a pause or resume button for the pause key (P): the key taps the
// topmost one, so it pauses the level and, once paused, resumes it.
engine::Button& PauseKey(engine::Button& button);
// The same for the reset binding (R) and the camera binding (C).
engine::Button& ResetKey(engine::Button& button);
engine::Button& CameraKey(engine::Button& button);

}  // namespace content::menu
