#pragma once

#include "engine/core/component.h"

namespace fx {

// A shape that tells a marker apart without its colour (a chevron on a
// booster, a flag on a checkpoint): its children show only while the player
// has colour-blind markers on, and follow the setting as it changes.
class ColourBlindMarker : public engine::Component {
  TR_COMPONENT(ColourBlindMarker, engine::Component)
 public:
  void Start() override;
  void Update() override;
};

}  // namespace fx
