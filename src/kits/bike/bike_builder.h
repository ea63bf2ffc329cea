#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace bike {

class BikeController;

// The physical make-up of a plain motorbike: a narrow body box, a body and
// two wheels on its centre line, and empty model and rider objects to dress
// (the rider sits on the model, at the seat). Its
// origin is on the ground between the wheels when it stands at rest.
struct BikeBlueprint {
  float mass = 220;
  engine::Vector3 bodySize{0.4f, 0.6f, 1.6f};
  float bodyHeight = 0.7f;
  engine::Vector3 centerOfMass{0, 0.55f, 0};
  float wheelbase = 1.45f;
  float wheelRadius = 0.32f;
  float suspensionDistance = 0.15f;
  float spring = 20000;
  float damper = 2000;
  float seatHeight = 0.85f;
};

// Builds the bike on `root` (inside a build) and returns its controller.
BikeController& BuildBike(engine::GameObject& root, const BikeBlueprint& blueprint = {});

}  // namespace bike
