#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace content {

// The bikes the levels give, by kind: a look and a tuning each.
struct BikeInfo {
  std::string name;
  engine::Color paint;
  float maxspeed = 90;  // km/h
  float engineTorque = 330;
  float steerAngle = 30;
};
const std::vector<BikeInfo>& BikeList();

// How close a bike must come to a path point to pass it, in metres.
inline constexpr float kBikeReach = 4.5f;

// Builds bike `kind` for the player to ride: the kit's bike with a frame,
// wheels and a rider drawn from primitives, tagged "Player", read from the
// driving buttons, following the level's path. An unknown kind is logged and
// builds bike 0.
void BuildPlayerBike(engine::GameObject& root, int kind);
engine::Prefab PlayerBikeTemplate(int kind);

}  // namespace content
