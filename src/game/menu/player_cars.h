#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// Among pre-placed cars, shows the one "SelectedVehicle" names.
class PlayerCars : public engine::Component {
  TR_COMPONENT(PlayerCars, engine::Component)
 public:
  std::vector<engine::Ref<engine::GameObject>> cars;

  void OnEnable() override;
};

}  // namespace game
