/*
 * Waits in a routine begun at Start, then activates the timeline player's object and lowers its
 * speed.
 */
#include "game/modes/stunt/controlling_animation_from_start.h"

#include "engine/core/log.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingAnimationFromStart) {}

void ControllingAnimationFromStart::Start() {
  StartRoutine(SlowDown());
}

engine::Routine ControllingAnimationFromStart::SlowDown() {
  co_await engine::Wait(kSlowDownAfter);
  // Checked after the wait, so a player assigned during those 19 s still counts.
  if (!pd) {
    engine::Log::Error("ControllingAnimationFromStart: no timeline player to slow down");
    co_return;
  }
  pd->gameObject().SetActive(true);
  newSpeed = kSlowSpeed;
  pd->SetSpeed(newSpeed);
}

}  // namespace game
