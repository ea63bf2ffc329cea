#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input_actions.h"
#include "engine/ui/selectable.h"

namespace game {

// The bike's tricks as inputs of their own: held, the wheelie button (or the
// key or pad input bound to Wheelie) opens the throttle wide, which lifts the
// front; the stoppie button (or Stoppie's binding) brakes hard, which lifts
// the rear at speed.
class BikeTrickInput : public engine::Component {
  TR_COMPONENT(BikeTrickInput, engine::Component)
 public:
  engine::Ref<engine::Selectable> wheelieButton, stoppieButton;

  void Update() override;
  bool wheelieHeld() const;
  bool stoppieHeld() const;
  // "WHEELIE (Q)": the button's words with the key bound now.
  static std::string ButtonLabel(const char* trick, engine::InputAction action);
};

}  // namespace game
