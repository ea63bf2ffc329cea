#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace content {

// The first-entry camera shot: circles the level controller's car while its
// object is shown, looking at it.
class OrbitShot : public engine::Component {
  TR_COMPONENT(OrbitShot, engine::Component)
 public:
  float radius = 8, height = 3;
  float degreesPerSecond = 55;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  float angle_ = 0;
};

}  // namespace content
