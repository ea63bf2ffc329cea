/*
 * Sets the static Moveheli flag when the player's collider enters the trigger; all zones share
 * that one flag, and nothing here clears it.
 */
#include "content/stunt/heli_charge_zone.h"

#include "game/modes/stunt/moving_helicopters.h"
#include "game/modes/stunt/player_contact.h"

namespace content {

TR_DEFINE_COMPONENT(HeliChargeZone) {}

void HeliChargeZone::OnTriggerEnter(engine::Collider& other) {
  if (game::IsPlayerCollider(other)) game::MovingHelicopters::Moveheli = true;
}

}  // namespace content
