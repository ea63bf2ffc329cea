#pragma once

#include "engine/core/component.h"

namespace vehicle {

// One point of an AI route: its object's pose, and the speed to pass it at.
class Waypoint : public engine::Component {
  TR_COMPONENT(Waypoint, engine::Component)
 public:
  float targetSpeed = 100;  // km/h
};

}  // namespace vehicle
