/*
 * Runs a timed flight and then a burst: Start launches the Flight routine, which waits FlightTime
 * seconds and calls Burst. Subclasses override only the time and mesh name, so this one sequence
 * serves them too.
 */
#include "game/modes/stunt/firework.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/constant_force.h"

namespace game {

TR_DEFINE_COMPONENT(Firework) {}
TR_DEFINE_COMPONENT(Rocket1) {}
TR_DEFINE_COMPONENT(Rocket2) {}
TR_DEFINE_COMPONENT(Rocket3) {}
TR_DEFINE_COMPONENT(Rocket4) {}
TR_DEFINE_COMPONENT(Rocket5) {}
TR_DEFINE_COMPONENT(Firecracker1) {}
TR_DEFINE_COMPONENT(Firecracker2) {}
TR_DEFINE_COMPONENT(Firecracker3) {}

void Firework::Start() {
  StartRoutine(Flight());
}

engine::Routine Firework::Flight() {
  co_await engine::Wait(FlightTime());
  Burst();
}

void Firework::Burst() {
  burst_ = true;
  if (engine::GameObject* mesh = engine::Engine::Current().Scenes().Find(MeshName()))
    mesh->SetActive(false);
  // A kinematic body ignores forces, so the rocket stays where it burst.
  if (rig) rig->SetIsKinematic(true);
  if (cf) cf->SetEnabled(false);
}

}  // namespace game
