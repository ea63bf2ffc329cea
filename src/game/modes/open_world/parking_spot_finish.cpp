/*
 * When a body tagged Player enters the trigger, a delayed call is queued; on expiry it shows the
 * completion panel if the controller is in parking mode with its game finished.
 */
#include "game/modes/open_world/parking_spot_finish.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/open_world/game_manager_open_world.h"

namespace game {

TR_DEFINE_COMPONENT(ParkingSpotFinish) {
  ops.Add("CallLevelComplete", &ParkingSpotFinish::CallLevelComplete);
}

void ParkingSpotFinish::OnTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  // A car may have several colliders; IsInvoking keeps later ones from queueing a second call.
  if (!body || !body->gameObject().CompareTag("Player") || IsInvoking("CallLevelComplete")) return;
  Invoke("CallLevelComplete", delay);
}

void ParkingSpotFinish::CallLevelComplete() {
  GameManagerOpenWorld* gm = GameManagerOpenWorld::Instance.Get();
  if (gm && gm->ModeNu_To_Played == GameManagerOpenWorld::kParking && gm->GameFinished)
    gm->ShowLevelComplete();
}

}  // namespace game
