#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/op_binding.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

// Calls named operations on pointer events over its rectangle (a drag area,
// a hold-to-turn pad). Bindings without an argument are called without one.
class EventTrigger : public Component, public PointerHandler {
  TR_COMPONENT(EventTrigger, Component)
 public:
  std::vector<OpBinding> onPointerDown;
  std::vector<OpBinding> onPointerUp;
  std::vector<OpBinding> onPointerClick;
  std::vector<OpBinding> onBeginDrag;
  std::vector<OpBinding> onDrag;
  std::vector<OpBinding> onEndDrag;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 private:
  void Run(const std::vector<OpBinding>& list, const char* event);
};

}  // namespace engine
