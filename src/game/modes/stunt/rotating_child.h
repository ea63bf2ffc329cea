#pragma once

#include "engine/core/component.h"

namespace game {

// A propeller (object "Propellers": rotateZforPlane degrees a frame about its
// own z axis) or a wheel whose local roll climbs half a degree a frame.
class RotatingChild : public engine::Component {
  TR_COMPONENT(RotatingChild, engine::Component)
 public:
  float rotateZ = 0;
  float rotateZforPlane = 10;

  void Start() override;
  void Update() override;
};

}  // namespace game
