#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/subsystem.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_navigation.h"

namespace engine {

class Button;

// Tag of the buttons the pause key taps: a scene opts in by tagging its pause
// (and resume) button.
inline constexpr char kPauseKeyTag[] = "PauseKey";

class Canvas;
class Component;
class GameObject;
class Selectable;
struct PointerEvent;

// One rectangle to draw, with where it lands on screen.
struct UiElement {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;  // its root canvas
  Rect screenRect;
  int depth = 0;    // 0 for the canvas's own object
  float alpha = 1;  // the CanvasGroup alphas at and above it, multiplied
};

// The UI's event system and the order it is drawn in.
//
// Draw order: root canvases by sortingOrder (then the order they woke in), each
// canvas's tree depth first with later siblings on top. Only active objects
// take part; a switched-off Canvas hides its tree. Screen coordinates are
// pixels with the origin at the bottom-left, y up.
//
// Each frame, after Input has applied the frame's events, the pointer changes
// go to pointer handlers (buttons, sliders, event triggers, or any component
// that is a PointerHandler).
class UiSystem : public Subsystem {
 public:
  // Input comes first, so its frame has begun when ours does.
  UiSystem();

  // The running engine's UI; null, with a logged error, when none runs.
  static UiSystem* Current(std::string_view caller);
  // The device's screen size.
  static Vector2 ScreenSize();

  // The device back key (Escape) or the pad's B went down this frame.
  static bool BackPressed();
  // This frame's back press is handled: BackPressed reads false for the rest
  // of the frame, so one press closes one panel.
  static void ConsumeBack();
  // The pause key (P) or the pad's Start went down this frame.
  static bool PausePressed();

  // Root canvases, back to front.
  std::vector<Canvas*> RootCanvases() const;
  // Called by Canvas when it wakes.
  void Track(Canvas& canvas);
  // Every rectangle to draw, back to front.
  std::vector<UiElement> DrawList(const Vector2& screenSize) const;
  // The topmost raycast target under the point: an enabled Graphic with
  // raycastTarget, or a pointer handler's own rectangle. Null over nothing.
  GameObject* RaycastTop(const Vector2& point, const Vector2& screenSize) const;
  // The nearest pointer handler at or above the topmost raycast target.
  Component* HandlerAt(const Vector2& point, const Vector2& screenSize) const;
  // The topmost Button or Slider under the point, when it is interactable;
  // null when none is there or something above it catches the pointer.
  Selectable* TopmostAt(const Vector2& point, const Vector2& screenSize) const;
  // The topmost interactable button carrying `tag`, covered or not.
  Button* TopmostTagged(std::string_view tag, const Vector2& screenSize) const;
  // Whether a tap on the handler's centre reaches it (nothing drawn over it).
  bool Uncovered(const Component& handler, const Vector2& screenSize) const;
  bool IsPointerOverUi(const Vector2& point) const;
  // At the mouse position, on the device's screen.
  bool IsPointerOverUi() const;

  // What the focus can reach now, in drawing order.
  std::vector<FocusTarget> FocusTargets(const Vector2& screenSize) const;
  // Works the selectable as a tap on its centre would (the same handler
  // calls, so the same operations and sounds); false when a tap would not
  // reach it.
  bool Submit(Selectable& selectable, const Vector2& screenSize);
  UiNavigation& Navigation() { return navigation_; }
  // The widget the keys' focus is on while it shows, else null.
  Selectable* Focused() const { return navigation_.focused(); }

  float dragThreshold = 10;  // pixels
  // Set while a rebinding waits for its key: the keys and the pad then work
  // neither the focus nor the pause and back keys, so the press only binds.
  bool keysCaptured = false;

  void OnBeginFrame() override;

 private:
  struct Press {
    int pointer = 0;
    Ref<Component> handler;
    Vector2 pressPosition{0, 0};
    Vector2 position{0, 0};
    bool dragging = false;
  };
  void TapPauseKeyButton(const Vector2& screenSize);
  static GameObject* RaycastTop(const Vector2& point, const std::vector<UiElement>& drawn);
  static Component* HandlerAt(const Vector2& point, const std::vector<UiElement>& drawn);
  void Visit(GameObject& object, const UiFrame& parent, Canvas& canvas, int depth, float alpha,
             std::vector<UiElement>& out) const;
  void Handle(const PointerEvent& e, const Vector2& screenSize);
  void Down(const PointerEvent& e, const Vector2& screenSize);
  void Move(const PointerEvent& e, const Vector2& screenSize);
  void Up(const PointerEvent& e, const Vector2& screenSize);
  Press* FindPress(int pointer);
  static PointerEventData DataOf(const Press& p, const Vector2& delta, const Vector2& screenSize);

  std::vector<Press> presses_;
  uint64_t backConsumedFrame_ = ~uint64_t{0};
  UiNavigation navigation_;
  mutable std::vector<Ref<Canvas>> canvases_;  // in the order they woke
};

}  // namespace engine
