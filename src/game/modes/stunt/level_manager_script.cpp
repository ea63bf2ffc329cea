/*
 * Switches the timeline of the first object in the level's `plane` list on or off, through an
 * operation registered by name.
 */
#include "game/modes/stunt/level_manager_script.h"

#include "engine/animation/timeline_player.h"
#include "engine/core/log.h"
#include "game/shell/level_data_script.h"

namespace game {

TR_DEFINE_COMPONENT(LevelManagerScript) {
  ops.Add("Setting_Animator_Of_Plane", &LevelManagerScript::Setting_Animator_Of_Plane);
}

void LevelManagerScript::Setting_Animator_Of_Plane(bool value) {
  // Absent level data, an empty list or a null first entry is passed over quietly; only a plane
  // without a timeline is logged.
  if (!level_data_Script || level_data_Script->plane.empty() || !level_data_Script->plane[0])
    return;
  engine::GameObject& plane = *level_data_Script->plane[0];
  // A plane's animation is the timeline that flies it.
  auto* flight = plane.GetComponent<engine::TimelinePlayer>();
  if (!flight) {
    engine::Log::Errorf("LevelManagerScript: plane '{}' has no animation to switch", plane.name);
    return;
  }
  flight->SetEnabled(value);
}

}  // namespace game
