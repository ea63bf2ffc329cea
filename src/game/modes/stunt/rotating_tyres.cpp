/*
 * Adds a small turn about z every frame, scaled by the frame time through Per60HzFrame.
 */
#include "game/modes/stunt/rotating_tyres.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/modes/stunt/player_contact.h"

namespace game {

TR_DEFINE_COMPONENT(RotatingTyres) {}

void RotatingTyres::Update() {
  transform().Rotate({0, 0, 0.5f * Per60HzFrame(engine::Time::deltaTime())});
}

}  // namespace game
