#pragma once

#include "engine/core/component.h"

namespace engine {

// While enabled, the ground under blob shadows and other ground probes is
// found by a ray against the colliders instead of by walking every renderer:
// a query through the broadphase, whatever the size of the scene.
class GroundFromColliders : public Component {
  TR_COMPONENT(GroundFromColliders, Component)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
