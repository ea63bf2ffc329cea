#pragma once

#include <functional>
#include <vector>

#include "engine/ui/op_binding.h"
#include "engine/ui/selectable.h"

namespace engine {

// Runs its bindings, then its code-added listeners, when clicked.
class Button : public Selectable {
  TR_COMPONENT(Button, Selectable)
 public:
  std::vector<OpBinding> onClick;
  std::vector<std::function<void()>> listeners;

  void AddBinding(OpBinding binding) { onClick.push_back(std::move(binding)); }
  void AddListener(std::function<void()> fn) { listeners.push_back(std::move(fn)); }
  // Does nothing (false) unless the button is interactable, switched on and
  // in an active object.
  bool Click();

  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
