/*
 * Tracks whether a widget is held down and picks its tint from that and its interactable state.
 */
#include "engine/ui/selectable.h"

namespace engine {

TR_DEFINE_COMPONENT(Selectable) {
  ops.Add("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
  return interactable && !destroyed() && isActiveAndEnabled();
}

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return colors.disabledColor;
  return pressed_ ? colors.pressedColor : colors.normalColor;
}

void Selectable::SetInteractable(bool on) {
  interactable = on;
  if (!on) pressed_ = false;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  // A press on a disabled widget is not remembered, so enabling it while the pointer is still down
  // does not show it pressed.
  pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
}

}  // namespace engine
