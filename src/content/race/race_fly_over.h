#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace content::race {

// The intro fly-over: the camera glides through the level's preview points,
// arriving at the last as the start lights come on.
class RaceFlyOver : public engine::Component {
  TR_COMPONENT(RaceFlyOver, engine::Component)
 public:
  struct Shot {
    engine::Vector3 position;
    engine::Quaternion rotation;
  };
  std::vector<Shot> shots;
  float duration = 5.8f;  // seconds of game time over the whole path

  // At the end of the path the race camera is let go to follow the car, as
  // the skip control does.
  void Update() override;

 private:
  float elapsed_ = 0;
  bool done_ = false;
};

// The rear view: rides above the player's car looking back.
class RaceRearCamera : public engine::Component {
  TR_COMPONENT(RaceRearCamera, engine::Component)
 public:
  void LateUpdate() override;
};

// The finish camera: beside the line, watching the player's car come in.
class RaceFinishCamera : public engine::Component {
  TR_COMPONENT(RaceFinishCamera, engine::Component)
 public:
  void OnEnable() override;
  void LateUpdate() override;
};

// Hides the doubled-reward button once its grant arrived.
class RaceDoubleRewardButton : public engine::Component {
  TR_COMPONENT(RaceDoubleRewardButton, engine::Component)
 public:
  void OnEnable() override;
  void Update() override;

 private:
  int shownWith_ = -1;
};

}  // namespace content::race
