#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

// Tints the renderer multiplies into a widget's colour for each state.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// A widget the player works: a button or a slider.
class Selectable : public Component, public PointerHandler {
  TR_COMPONENT(Selectable, Component)
 public:
  bool interactable = true;
  // Reached by the arrows' and the pad's focus; Tab reaches every widget.
  // Driving controls are not, so the arrows drive while they alone are up.
  bool navigable = true;
  // The panel's main action: a focus that has nowhere to return to starts on
  // it rather than on the first widget in reading order (often BACK).
  bool mainAction = false;
  ColorBlock colors;

  // Interactable, switched on and in an active object.
  bool IsInteractable() const;
  // Held down by a pointer now (drawn with the pressed tint).
  bool pressed() const { return pressed_; }
  // The tint for the current state: disabled, pressed or normal.
  Color CurrentTint() const;
  void SetInteractable(bool on);

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
