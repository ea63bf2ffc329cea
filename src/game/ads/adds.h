#pragma once

#include "engine/core/engine.h"

namespace game {

// Put on a portrait screen: swaps the landscape top banner for the portrait one.
class Adds : public engine::Component {
  TR_COMPONENT(Adds, engine::Component)
 public:
  void Start() override;

 private:
  engine::Routine SwapBanners();
};

}  // namespace game
