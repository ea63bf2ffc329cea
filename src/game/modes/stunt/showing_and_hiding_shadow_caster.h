#pragma once

#include "engine/core/component.h"

namespace game {

// Hides its object as it is made and shows it again 0.8 s later.
class ShowingAndHidingShadowCaster : public engine::Component {
  TR_COMPONENT(ShowingAndHidingShadowCaster, engine::Component)
 public:
  static constexpr float kHidden = 0.8f;

  void Awake() override;
  void ShowAgain();
};

}  // namespace game
