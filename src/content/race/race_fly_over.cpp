/*
 * Drives the race's extra cameras and hides the doubled-reward button after it has served. The
 * components look up the shared RaceModeIGM instance whenever they need it and cope with its
 * absence. The fly-over adds up game time, turns it into a place along its shots and ends by
 * triggering the same skip operation as the skip button.
 */
#include "content/race/race_fly_over.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/modes/derby_race/level_data_race_mode_script.h"
#include "game/modes/derby_race/race_mode_igm.h"

namespace content::race {

TR_DEFINE_COMPONENT(RaceFlyOver) {}
TR_DEFINE_COMPONENT(RaceFinishCamera) {}
TR_DEFINE_COMPONENT(RaceDoubleRewardButton) {}
TR_DEFINE_COMPONENT(RaceRearCamera) {}

void RaceRearCamera::LateUpdate() {
  const game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
  const engine::GameObject* car = race ? race->Player.Get() : nullptr;
  if (!car) return;
  const engine::Transform& t = car->transform;
  transform().SetPosition(t.Position() + t.Forward() * 1.5f + engine::kUp * 1.7f);
  transform().SetRotation(t.Rotation() * engine::Euler(8, 180, 0));
}

void RaceFlyOver::Update() {
  if (shots.empty() || done_) return;
  // Held with the start while an advert or the loading cover hides it.
  const game::RaceModeIGM* held = game::RaceModeIGM::ins.Get();
  if (held && held->StartHeld()) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ >= duration) {
    // Set before the skip call, so the end of the path is handled once. The skip is triggered only
    // while its button is still active.
    done_ = true;
    game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
    if (race && race->SkipButton && race->SkipButton->activeSelf()) race->SkipBtn();
  }
  // Four shots make three legs: halfway through, along is 1.5, which is leg 1 with half of it
  // covered.
  const float legs = static_cast<float>(shots.size() - 1);
  // Eased so the camera slows into each shot.
  const float along = std::clamp(elapsed_ / duration, 0.0f, 1.0f) * legs;
  // At the very end along equals the number of legs, so both indices settle on the last shot. A
  // single shot simply holds the camera still.
  const size_t leg = std::min(static_cast<size_t>(along), shots.size() - 1);
  const size_t next = std::min(leg + 1, shots.size() - 1);
  const float f = along - static_cast<float>(leg);
  const float eased = f * f * (3 - 2 * f);
  transform().SetPosition(glm::mix(shots[leg].position, shots[next].position, eased));
  transform().SetRotation(glm::slerp(shots[leg].rotation, shots[next].rotation, eased));
}

// The position is taken once on enabling, and LateUpdate then only turns the camera. Without a
// target it stays where it was.
void RaceFinishCamera::OnEnable() {
  const game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
  const game::LevelDataRaceModeScript* level = race ? race->CurrentLevelData() : nullptr;
  if (!level || !level->finishCameraTargetPosition) return;
  transform().SetPosition(level->finishCameraTargetPosition->transform.Position());
}

void RaceFinishCamera::LateUpdate() {
  const game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
  const engine::GameObject* car = race ? race->Player.Get() : nullptr;
  if (!car) return;
  const engine::Vector3 to = car->transform.Position() - transform().Position();
  const float flat = std::sqrt(to.x * to.x + to.z * to.z);
  // With the car almost straight above or below there is no usable heading, so the last rotation
  // is kept.
  if (flat < 0.01f) return;
  transform().SetRotation(engine::Euler(glm::degrees(std::atan2(-to.y, flat)),
                                        glm::degrees(std::atan2(to.x, to.z)), 0));
}

void RaceDoubleRewardButton::OnEnable() {
  const game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
  // A value of -1 means no race was found, and Update then leaves the button alone.
  shownWith_ = race ? race->points : -1;
}

void RaceDoubleRewardButton::Update() {
  const game::RaceModeIGM* race = game::RaceModeIGM::ins.Get();
  if (race && shownWith_ >= 0 && race->points != shownWith_) gameObject().SetActive(false);
}

}  // namespace content::race
