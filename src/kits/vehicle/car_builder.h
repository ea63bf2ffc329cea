#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace vehicle {

class CarController;

// The physical make-up of an ordinary car: a body box and a cabin box, a
// body, four wheels and their (empty) model objects. Content dresses it with
// meshes; tests and benchmarks drive it bare. The car's origin is on the
// ground between its wheels when it stands at rest.
struct CarBlueprint {
  float mass = 1400;
  engine::Vector3 bodySize{1.8f, 0.6f, 4.2f};
  float bodyHeight = 0.6f;  // centre of the body box above the origin
  engine::Vector3 cabinSize{1.5f, 0.5f, 2.0f};
  engine::Vector3 centerOfMass{0, 0.4f, 0};
  float track = 1.6f;      // between left and right wheels
  float wheelbase = 2.7f;  // between front and rear wheels
  float wheelRadius = 0.34f;
  float suspensionDistance = 0.2f;
  float spring = 35000;
  float damper = 4000;
};

// Builds the car on `root` (call inside a build so the controller can be
// tuned before it wakes) and returns its controller.
CarController& BuildCar(engine::GameObject& root, const CarBlueprint& blueprint = {});

}  // namespace vehicle
