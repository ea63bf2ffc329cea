#pragma once

#include <vector>

#include "engine/ui/op_binding.h"
#include "engine/ui/selectable.h"

namespace content {

// A button held down: one set of calls when the finger lands, another when it
// lifts (the nitro button). It is a Selectable, so the vehicle buttons can
// read it as held.
class HoldButton : public engine::Selectable {
  TR_COMPONENT(HoldButton, engine::Selectable)
 public:
  std::vector<engine::OpBinding> onDown, onUp;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace content
