/*
 * Adds lists of bound calls for press and release to a Selectable.
 */
#include "content/car_free/hold_button.h"

namespace content {

TR_DEFINE_COMPONENT(HoldButton) {}

void HoldButton::OnPointerDown(const engine::PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) engine::RunBindings(onDown, {}, gameObject().name);
}

void HoldButton::OnPointerUp(const engine::PointerEventData& e) {
  Selectable::OnPointerUp(e);
  // Not gated on IsInteractable, so a button disabled while held can still end what its press
  // began.
  engine::RunBindings(onUp, {}, gameObject().name);
}

}  // namespace content
