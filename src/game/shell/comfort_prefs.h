#pragma once

#include "engine/core/engine.h"

namespace game {

// Keeps the player's comfort settings in the store: loads them when the game
// starts (its object sits in the start-up and menu scenes) and saves them
// whenever the comfort panel changes one.
class ComfortPrefs : public engine::Component {
  TR_COMPONENT(ComfortPrefs, engine::Component)
 public:
  void Awake() override;

  // Saved values into the engine's comfort settings; a value out of range,
  // or a switch that is neither 0 nor 1, is logged and the default kept.
  static void Load();
  static void Save();
};

}  // namespace game
