#include "engine/ui/button.h"

#include "engine/core/game_object.h"

namespace engine {

TR_DEFINE_COMPONENT(Button) {
  ops.Add("Click", &Button::Click);
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  const std::string from = "Button '" + gameObject().name + "'";
  // Copies: a handler may rewire this button or destroy it.
  RunBindings(onClick, Arg{}, from);
  const std::vector<std::function<void()>> calls = listeners;
  for (const auto& fn : calls)
    if (fn) fn();
  return true;
}

void Button::OnPointerClick(const PointerEventData&) {
  Click();
}

}  // namespace engine
