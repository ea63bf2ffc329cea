#include "engine/ui/button.h"

#include "engine/core/game_object.h"

namespace engine {

TR_DEFINE_COMPONENT(Button) {
  ops.Add("Click", &Button::Click);
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  // Copies first: a handler may rewire this button or destroy it with its scene.
  const std::string from = "Button '" + gameObject().name + "'";
  const std::vector<OpBinding> bindings = onClick;
  const std::vector<std::function<void()>> calls = listeners;
  RunBindings(bindings, Arg{}, from);
  for (const auto& fn : calls)
    if (fn) fn();
  return true;
}

void Button::OnPointerClick(const PointerEventData&) {
  Click();
}

}  // namespace engine
