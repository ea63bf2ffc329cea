#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// On each wheel of a car model: shows the rim variant saved for that car.
class Rims : public engine::Component {
  TR_COMPONENT(Rims, engine::Component)
 public:
  std::vector<engine::Ref<engine::GameObject>> rims;
  int carNum = 0;

  void OnEnable() override;
  // Hides every variant, then shows the one "vehicle" + carNum + "Tyre" names.
  void SetNewRim();
};

}  // namespace game
