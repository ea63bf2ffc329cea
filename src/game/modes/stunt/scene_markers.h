#pragma once

#include <string>

#include "engine/core/engine.h"

namespace game {

// Components the stunt scenes place that carry settings and no behaviour.
class ControllingSkipButton : public engine::Component {
  TR_COMPONENT(ControllingSkipButton, engine::Component)
};

class CameraAngleChange : public engine::Component {
  TR_COMPONENT(CameraAngleChange, engine::Component)
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

class PlaneController : public engine::Component {
  TR_COMPONENT(PlaneController, engine::Component)
 public:
  float speed = 0;
};

class animationHandler : public engine::Component {
  TR_COMPONENT(animationHandler, engine::Component)
};

}  // namespace game
