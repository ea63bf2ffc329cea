/*
 * Fills the first s stars, capped at the list's size, and never empties one.
 */
#include "game/modes/puzzle/level_button_script.h"

namespace game {

TR_DEFINE_COMPONENT(LevelButtonScript) {
  ops.Add("SetStars", &LevelButtonScript::SetStars);
}

void LevelButtonScript::SetStars(int s) {
  for (int i = 0; i < s && i < static_cast<int>(stars.size()); ++i)
    if (stars[i]) stars[i]->SetPicture(star);
}

}  // namespace game
