#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

// One pose of a track; rotation in Euler degrees.
struct TimelineKey {
  float time = 0;
  Vector3 position{0, 0, 0};
  Vector3 rotation{0, 0, 0};
};

// Moves one object through its keys (local pose), blending between them.
struct TimelineTrack {
  Ref<GameObject> target;
  std::vector<TimelineKey> keys;  // in rising time
};

// Plays a cut-scene: tracks of keyed poses on a clock of game time that runs
// at `speed()`. It holds the last pose at the end unless it loops.
class TimelinePlayer : public Component {
  TR_COMPONENT(TimelinePlayer, Component)
 public:
  std::vector<TimelineTrack> tracks;
  bool playOnAwake = true;
  bool loop = false;

  void Play();
  void Stop();
  bool playing() const { return playing_; }
  float time() const { return time_; }
  void SetTime(float t);
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  float duration() const;

  void OnEnable() override;
  void Update() override;

 private:
  void Evaluate();

  float time_ = 0;
  float speed_ = 1;
  bool playing_ = false;
  bool started_ = false;
};

}  // namespace engine
