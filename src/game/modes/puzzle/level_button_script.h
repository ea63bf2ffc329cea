#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

// A level button's stars on the level screen.
class LevelButtonScript : public engine::Component {
  TR_COMPONENT(LevelButtonScript, engine::Component)
 public:
  std::string star;
  std::vector<engine::Ref<engine::Image>> stars;
  bool levelUnlocked = false;

  void SetStars(int s);
};

}  // namespace game
