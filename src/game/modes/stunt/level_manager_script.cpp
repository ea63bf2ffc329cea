#include "game/modes/stunt/level_manager_script.h"

#include "game/shell/level_data_script.h"

namespace game {

TR_DEFINE_COMPONENT(LevelManagerScript) {
  ops.Add("Setting_Animator_Of_Plane", &LevelManagerScript::Setting_Animator_Of_Plane);
}

void LevelManagerScript::Setting_Animator_Of_Plane(bool value) {
  if (!level_data_Script || level_data_Script->plane.empty() || !level_data_Script->plane[0])
    return;
  // A prop's animation is the motion component that moves it.
  if (engine::Component* motion = level_data_Script->plane[0]->GetComponentByType("PropMotion"))
    motion->SetEnabled(value);
}

}  // namespace game
