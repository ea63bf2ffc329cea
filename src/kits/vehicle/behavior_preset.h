#pragma once

#include <string>
#include <vector>

namespace vehicle {

// A numbered set of driving helpers and grip, chosen on the global vehicle
// settings and taken by a car when it is asked to (CarController::SetBehavior).
struct BehaviorPreset {
  std::string name;
  float frontGrip = 1;             // multiplies the front tyres' grip
  float rearGrip = 1;              // and the rear tyres'
  bool tractionHelper = false;     // driving force never costs sideways grip
  float steeringHelper = 0;        // 0..1: turns the velocity toward the heading
  float stabilityHelper = 0;       // 0..1: holds the turn rate to what the steering asks
  float counterSteering = 0;       // 0..1: steers into a slide by itself
  float angularDrag = 0.05f;       // the body's angular drag
  float highSpeedSteerFactor = 1;  // scales the high-speed steering angle
};

// The presets every game gets, by number:
//   0 Simulator    no helpers; even grip.
//   1 Racing       traction and some stability help; a little more grip.
//   2 Drift        rear grip well below the front, counter-steer help, no
//                  traction help, so the tail slides out under power.
//   3 Semi-arcade  traction, stability and steering help.
//   4 Arcade       strong traction, stability and steering help and more
//                  grip: the car goes where it points.
std::vector<BehaviorPreset> DefaultBehaviorPresets();

}  // namespace vehicle
