#pragma once

#include "engine/core/engine.h"

namespace game {

// A zone that tells the car apart and does nothing with it.
class CameraAngleChange : public engine::Component {
  TR_COMPONENT(CameraAngleChange, engine::Component)
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
