/*
 * Sets the level's plane flying when a collider of the player enters the trigger; while
 * levelManager is unset, nothing happens.
 */
#include "content/stunt/plane_fly_by_zone.h"

#include "game/modes/stunt/level_manager_script.h"
#include "game/modes/stunt/player_contact.h"

namespace content {

TR_DEFINE_COMPONENT(PlaneFlyByZone) {}

void PlaneFlyByZone::OnTriggerEnter(engine::Collider& other) {
  if (game::IsPlayerCollider(other) && levelManager) levelManager->Setting_Animator_Of_Plane(true);
}

}  // namespace content
