/*
 * Passes cars entering the finish trigger to the race controller with their place.
 */
#include "game/modes/derby_race/finish_line.h"

#include "game/modes/derby_race/race_collider_owner.h"
#include "game/modes/derby_race/race_mode_igm.h"

namespace game {

TR_DEFINE_COMPONENT(FinishLine) {}

void FinishLine::OnTriggerEnter(engine::Collider& other) {
  RaceModeIGM* race = RaceModeIGM::ins.Get();
  if (!race) return;
  engine::GameObject& car = RaceColliderOwner(other);
  if (RaceColliderTagged(other, "Player")) {
    race->CheckPosition(position, 0, &car);
  } else if (RaceColliderTagged(other, "opponent")) {
    // Reported before counting: the first opponent gets 1, and a player arriving next gets 2.
    race->CheckPosition(position, 1, &car);
    ++position;
  }
}

}  // namespace game
