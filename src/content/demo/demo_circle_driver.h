#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace content {

// Drives its object round a circle at a steady speed, facing the way it
// goes: stand-in traffic for scenes that only need cars to move.
class DemoCircleDriver : public engine::Component {
  TR_COMPONENT(DemoCircleDriver, engine::Component)
 public:
  engine::Vector3 center{0, 0, 0};
  float radius = 50;
  float speed = 20;  // m/s
  float angle = 0;   // degrees round the circle, 0 at +X

  void Start() override { Place(); }
  void Update() override;

 private:
  void Place();
};

}  // namespace content
