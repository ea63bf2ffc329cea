#pragma once

#include "engine/core/engine.h"

namespace game {

// Keeps the input system from switching control schemes by itself: on the
// first frame it tells `playerInput` never to switch automatically.
class MobileDisableAutoSwitchControls : public engine::Component {
  TR_COMPONENT(MobileDisableAutoSwitchControls, engine::Component)
 public:
  // The operation a player-input component offers for that.
  static constexpr const char* kNeverAutoSwitch = "SetNeverAutoSwitchControlSchemes";

  engine::Ref<engine::Component> playerInput;

  void Start() override;
};

}  // namespace game
