/*
 * Deactivates its object in Awake and schedules ShowAgain to reactivate it; the string given to
 * Invoke matches the name registered in ops.
 */
#include "game/modes/stunt/showing_and_hiding_shadow_caster.h"

#include "engine/core/game_object.h"

namespace game {

TR_DEFINE_COMPONENT(ShowingAndHidingShadowCaster) {
  ops.Add("ShowAgain", &ShowingAndHidingShadowCaster::ShowAgain);
}

void ShowingAndHidingShadowCaster::Awake() {
  gameObject().SetActive(false);
  Invoke("ShowAgain", kHidden);
}

void ShowingAndHidingShadowCaster::ShowAgain() {
  gameObject().SetActive(true);
}

}  // namespace game
