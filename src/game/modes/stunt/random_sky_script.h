#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Material;
}

namespace game {

// Picks one of the level's skies at random as the "Game" scene starts a
// level, never the one the last pick chose.
class RandomSkyScript : public engine::Component {
  TR_COMPONENT(RandomSkyScript, engine::Component)
 public:
  static int LastSavedCheckPoint;
  static constexpr int kSkies = 7;

  std::vector<std::shared_ptr<engine::Material>> skyboxes;
  int counter = 0;

  void Start() override;

 private:
  engine::Routine Pick();
};

}  // namespace game
