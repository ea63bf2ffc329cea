#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace content {

// A plank on a pivot at its middle: it rests with its near end down, and
// tips over to its far end once the rider is past the middle, like a real
// see-saw under a bike's weight. Its object is the pivot; the plank is a
// kinematic body below it.
class SeeSaw : public engine::Component {
  TR_COMPONENT(SeeSaw, engine::Component)
 public:
  float length = 12;     // metres
  float tiltAngle = 10;  // degrees each way
  float tipSpeed = 25;   // degrees per second
  engine::Ref<engine::GameObject> plank;

  float angle() const { return angle_; }  // degrees, positive far end down

  void FixedUpdate() override;

 private:
  float angle_ = -10;
  bool started_ = false;
};

}  // namespace content
