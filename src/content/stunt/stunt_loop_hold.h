#pragma once

#include "engine/core/component.h"

namespace content {

// Put on the stunt car with the autopilot: through a loop it holds the wheel
// straight and the throttle down, as a player does, since the line's points
// cannot follow the car upside down.
class StuntLoopHold : public engine::Component {
  TR_COMPONENT(StuntLoopHold, engine::Component)
 public:
  float holdSeconds = 2.6f;  // from the loop's entry zone to the way out

  void OnTriggerEnter(engine::Collider& other) override;
  void FixedUpdate() override;
  bool holding() const { return left_ > 0; }

 private:
  float left_ = 0;
};

}  // namespace content
