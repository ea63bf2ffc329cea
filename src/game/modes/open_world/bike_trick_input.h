#pragma once

#include "engine/core/engine.h"
#include "engine/input/key_code.h"
#include "engine/ui/selectable.h"

namespace game {

// The bike's tricks as inputs of their own: held, the wheelie button (or its
// key) opens the throttle wide, which lifts the front; the stoppie button
// brakes hard, which lifts the rear at speed.
class BikeTrickInput : public engine::Component {
  TR_COMPONENT(BikeTrickInput, engine::Component)
 public:
  engine::Ref<engine::Selectable> wheelieButton, stoppieButton;
  engine::KeyCode wheelieKey = engine::KeyCode::Q;
  engine::KeyCode stoppieKey = engine::KeyCode::Z;

  void Update() override;
  bool wheelieHeld() const;
  bool stoppieHeld() const;
};

}  // namespace game
