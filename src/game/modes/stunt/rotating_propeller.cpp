/*
 * Spins an object each frame by a step scaled to the frame time. Three exact, case-sensitive
 * object names select the x axis; other names use y.
 */
#include "game/modes/stunt/rotating_propeller.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/modes/stunt/player_contact.h"

namespace game {

TR_DEFINE_COMPONENT(RotatingPropeller) {}

void RotatingPropeller::Update() {
  const float turn = speed * Per60HzFrame(engine::Time::deltaTime());
  const std::string& n = gameObject().name;
  if (n == "SawBlade" || n == "Wrecked" || n == "FanMain")
    transform().Rotate({turn, 0, 0});
  else
    transform().Rotate({0, turn, 0});
}

}  // namespace game
