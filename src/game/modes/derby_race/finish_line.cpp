/*
 * Sorts cars entering the finish trigger into player and opponents, lets RaceProgress accept or
 * refuse the crossing, and reports accepted ones to the race with the current position.
 */
#include "game/modes/derby_race/finish_line.h"

#include "game/modes/derby_race/race_collider_owner.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/derby_race/race_progress.h"

namespace game {

TR_DEFINE_COMPONENT(FinishLine) {}

void FinishLine::OnTriggerEnter(engine::Collider& other) {
  RaceModeIGM* race = RaceModeIGM::ins.Get();
  if (!race) return;
  engine::GameObject& car = RaceColliderOwner(other);
  const bool player = RaceColliderTagged(other, "Player");
  if (!player && !RaceColliderTagged(other, "opponent")) return;
  // Only a car that has driven the whole course finishes; each car once.
  auto* progress = car.GetComponent<RaceProgress>();
  if (!progress || !progress->CrossFinish()) return;
  if (player) {
    race->CheckPosition(position, 0, &car);
  } else {
    race->CheckPosition(position, 1, &car);
    // Raised after the report, so with two opponents already in, the player is reported at 3.
    ++position;
  }
}

}  // namespace game
