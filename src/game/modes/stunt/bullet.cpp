/*
 * Moves the transform directly each frame, scaled by frame time so speed does not depend on frame
 * rate.
 */
#include "game/modes/stunt/bullet.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

TR_DEFINE_COMPONENT(Bullet) {}

void Bullet::Update() {
  transform().Translate(engine::Vector3{0, 0, speed * engine::Time::deltaTime()});
}

}  // namespace game
