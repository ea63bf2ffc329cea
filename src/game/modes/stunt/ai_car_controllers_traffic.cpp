/*
 * Polls the level manager's flags each frame to free a frozen car or send the police car after its
 * target; levels other than 2 and 3 do nothing. The chase runs in a loop through the manager: a
 * collision raises its police flag here, and Update acts on that flag.
 */
#include "game/modes/stunt/ai_car_controllers_traffic.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/player_contact.h"
#include "kits/vehicle/ai_driver.h"

namespace game {

TR_DEFINE_COMPONENT(AICarControllers_Traffic) {}

void AICarControllers_Traffic::Start() {
  if (!Gamemanager) Gamemanager = IngameManager::gm;
}

void AICarControllers_Traffic::Update() {
  if (!Gamemanager) return;
  const IngameManager& gm = *Gamemanager;
  if (gm.currentLevel == 3) {
    if (gm.CurrentLevel3_bool && skipbool) Release();
    // The flag can be raised on any level but is read only on level 3. It is not lowered here, so
    // the chase is set again every frame.
    if (gm.ChangePoliceAi_Cars_Targetbool && gameObject().name == kPoliceName) ChaseTarget();
  } else if (gm.currentLevel == 2) {
    if (gm.SkipButtonPressed && skipbool) Release();
  }
}

void AICarControllers_Traffic::Release() {
  if (auto* body = GetComponent<engine::Rigidbody>())
    body->SetConstraints(engine::RigidbodyConstraints::None);
  // Clearing this makes the release happen once, even for a car that has no body to free.
  skipbool = false;
}

void AICarControllers_Traffic::ChaseTarget() {
  auto* driver = GetComponent<vehicle::AIDriver>();
  if (!driver) return;
  // Only an empty target is filled, so a target assigned beforehand is kept. Because this runs
  // each frame, a player's car that appears later is still picked up.
  if (!driver->target && Gamemanager) driver->target = Gamemanager->Player;
  driver->navigationMode = vehicle::NavigationMode::ChaseTarget;
}

// The player's car raises the controller's police flag when it hits this car;
// the stunt car's own handler is not there yet, so the police car reports it.
void AICarControllers_Traffic::OnCollisionEnter(const engine::Collision& collision) {
  if (!Gamemanager || gameObject().name != kPoliceName || !collision.collider) return;
  if (IsPlayerCollider(*collision.collider)) Gamemanager->ChangePoliceAi_Cars_Targetbool = true;
}

}  // namespace game
