/*
 * Each frame a waiting piece asks whether driving has begun and the car is near enough; the first
 * yes frees its body, switches its force on and starts a timed routine. When the wait ends, the
 * mesh is hidden and the body is frozen again. Nothing here clears launched_, so a piece flies
 * once.
 */
#include "game/modes/stunt/firework.h"

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/constant_force.h"
#include "game/modes/stunt/ingame_manager.h"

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

// Held on its stand through the intro, so the player sees it go up.
void Firework::Start() {
  Hold(true);
}

void Firework::Update() {
  if (launched_ || !ReadyToLaunch()) return;
  // Set before the routine starts, so the next frame cannot start a second flight.
  launched_ = true;
  Hold(false);
  StartRoutine(Flight());
}

// Outside the stunt scene nothing holds it.
bool Firework::ReadyToLaunch() const {
  const IngameManager* gm = IngameManager::gm.Get();
  if (!gm) return true;
  if (!gm->SkipButtonPressed || !gm->Player) return false;
  return launchRange <= 0 ||
         glm::distance(gm->Player->transform.Position(), transform().Position()) <= launchRange;
}

void Firework::Hold(bool held) {
  // Switched as a pair: a kinematic body ignores forces, so the push only counts once the body is
  // free.
  if (rig) rig->SetIsKinematic(held);
  if (cf) cf->SetEnabled(!held);
}

engine::Routine Firework::Flight() {
  co_await engine::Wait(FlightTime());
  Burst();
}

void Firework::Burst() {
  burst_ = true;
  engine::GameObject* mesh = gameObject().FindChild(MeshName());
  if (!mesh) mesh = engine::Engine::Current().Scenes().Find(MeshName());
  if (mesh) mesh->SetActive(false);
  if (rig) rig->SetIsKinematic(true);
  if (cf) cf->SetEnabled(false);
}

}  // namespace game
