/*
 * Turns an object every frame by its speed times the frame time: 10 with a 0.02 s frame gives 0.2
 * degrees.
 */
#include "game/modes/stunt/roate_object.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

TR_DEFINE_COMPONENT(RoateObject) {}

void RoateObject::Update() {
  const float turn = RotationSpeed * engine::Time::deltaTime();
  if (gameObject().name == "Tyres")
    transform().Rotate({turn, 0, 0});
  else
    transform().Rotate({0, 0, -turn});
}

}  // namespace game
