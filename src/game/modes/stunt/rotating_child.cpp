/*
 * Turns an object about z each frame, with its name choosing between a relative turn and an angle
 * accumulated in rotateZ.
 */
#include "game/modes/stunt/rotating_child.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/modes/stunt/player_contact.h"

namespace game {

TR_DEFINE_COMPONENT(RotatingChild) {}

void RotatingChild::Start() {
  rotateZ = 0.2f;
}

void RotatingChild::Update() {
  const float frames = Per60HzFrame(engine::Time::deltaTime());
  if (gameObject().name == "Propellers") {
    transform().Rotate({0, 0, rotateZforPlane * frames});
    return;
  }
  rotateZ += 0.5f * frames;
  // This replaces the whole local rotation, so x and y angles are held at zero.
  transform().localRotation = engine::Euler(0, 0, rotateZ);
}

}  // namespace game
