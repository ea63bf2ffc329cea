/*
 * Judges cars that enter the finish trigger: the tag tells player from opponent, CourseDone checks
 * the car's checkpoint counter, FirstCrossing drops repeats, and what is left goes to the race
 * manager's CheckPosition.
 */
#include "game/modes/open_world/finish_line_open_world_race.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/open_world/ai_car_controller_for_open_world.h"
#include "game/modes/open_world/race_game_manager_in_open_world.h"

namespace game {

TR_DEFINE_COMPONENT(FinishLine_OpenWorld_Race) {}

void FinishLine_OpenWorld_Race::Start() {
  GameMAnager = engine::Engine::Current().FindObjectOfType<RaceGameManager_In_OpenWorld>();
}

bool FinishLine_OpenWorld_Race::CourseDone(const RaceGameManager_In_OpenWorld& gm,
                                           const engine::GameObject& car, bool player) {
  // Without this, a count of zero would let any car finish, since 0 >= 0 holds.
  if (gm.CheckpointsToFinish() == 0) return false;
  if (player) return gm.checkpoint_Counter_For_player >= gm.CheckpointsToFinish();
  const auto* ai = car.GetComponent<AiCarController_For_OpenWorld>();
  return ai && ai->Checkpoint_Counter_For_Ai >= gm.CheckpointsToFinish();
}

bool FinishLine_OpenWorld_Race::FirstCrossing(engine::GameObject& car) {
  for (const auto& seen : crossed_)
    if (seen.Get() == &car) return false;
  crossed_.emplace_back(car);
  return true;
}

void FinishLine_OpenWorld_Race::OnTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  // A collider on a part of the car resolves to its rigidbody's object, whose tag is the one
  // tested.
  engine::GameObject& car = body ? body->gameObject() : other.gameObject();
  const bool player = car.CompareTag("Player");
  const bool opponent = car.CompareTag("opponent");
  if (!player && !opponent) return;
  RaceGameManager_In_OpenWorld* gm = GameMAnager.Get();
  // Only a car that has driven every checkpoint of every lap finishes.
  if (!gm || !CourseDone(*gm, car, player)) return;
  // Recorded only after CourseDone, so crossing the line too early does not use up a car's one
  // finish.
  if (!FirstCrossing(car)) return;
  if (player) {
    if (gm) gm->CheckPosition(position, 0, &car);
  } else {
    if (gm) gm->CheckPosition(position, 1, &car);
    // Only opponents raise it: after two of them, the player is handed 3.
    ++position;
  }
}

}  // namespace game
