/*
 * Adds its own object to the current level's MOveUpwards list at Start, if there is a level.
 */
#include "content/stunt/rearm_on_respawn.h"

#include "game/shell/level_data_script.h"

namespace content {

TR_DEFINE_COMPONENT(RearmOnRespawn) {}

void RearmOnRespawn::Start() {
  auto& level = game::LevelDataScript::levelscript;
  if (level) level->MOveUpwards.emplace_back(&gameObject());
}

}  // namespace content
