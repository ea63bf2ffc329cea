#pragma once

#include "engine/core/engine.h"

namespace game {

class LevelDataScript;

// Switches the animation of the level's first animated prop.
class LevelManagerScript : public engine::Component {
  TR_COMPONENT(LevelManagerScript, engine::Component)
 public:
  engine::Ref<LevelDataScript> level_data_Script;
  void Setting_Animator_Of_Plane(bool value);
};

}  // namespace game
