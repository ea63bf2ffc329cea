#pragma once

#include "engine/animation/timeline_player.h"
#include "engine/core/engine.h"

namespace game {

// Lets an opening cut-scene run at full speed, then shows its player and
// slows it to `newSpeed` 19 s in, so the last shot lingers.
class ControllingAnimationFromStart : public engine::Component {
  TR_COMPONENT(ControllingAnimationFromStart, engine::Component)
 public:
  static constexpr float kSlowDownAfter = 19;
  static constexpr float kSlowSpeed = 0.3f;

  engine::Ref<engine::TimelinePlayer> pd;
  float newSpeed = 1;

  void Start() override;

 private:
  engine::Routine SlowDown();
};

}  // namespace game
