/*
 * Checks the manager each frame and hides its own object once doubledRewards is above zero.
 */
#include "content/stunt/stunt_double_reward_button.h"

#include "game/modes/stunt/ingame_manager.h"

namespace content::stunt_scene {

TR_DEFINE_COMPONENT(StuntDoubleRewardButton) {}

void StuntDoubleRewardButton::Update() {
  const game::IngameManager* gm = game::IngameManager::gm.Get();
  if (gm && gm->doubledRewards > 0) gameObject().SetActive(false);
}

}  // namespace content::stunt_scene
