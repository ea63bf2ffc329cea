/*
 * Schedules the hide on each enable; the name given to Invoke must match the one registered here.
 */
#include "game/modes/stunt/controlling_anim.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingAnim) {
  ops.Add("HideHand", &ControllingAnim::HideHand);
}

void ControllingAnim::OnEnable() {
  Invoke("HideHand", 3);
}

void ControllingAnim::HideHand() {
  if (TutorialHand) TutorialHand->SetActive(false);
}

}  // namespace game
