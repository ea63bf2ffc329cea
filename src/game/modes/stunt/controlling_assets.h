#pragma once

#include <deque>

#include "engine/core/engine.h"

namespace game {

// A dropper: from 1 s after its first frame, every 4 s, a copy of `Objects`
// (a falling rock) appears at `Target` without rotation and lives 700 s. At
// most `maxLive` copies exist at once; the oldest goes to make room, so a
// long stay cannot pile up bodies.
class ControllingAssets : public engine::Component {
  TR_COMPONENT(ControllingAssets, engine::Component)
 public:
  static constexpr float kFirstDrop = 1;
  static constexpr float kEvery = 4;
  static constexpr float kLife = 700;

  engine::Prefab Objects;
  engine::Ref<engine::GameObject> Target;
  int maxLive = 20;

  void Start() override;
  void Drop();
  // The copies alive now, oldest first.
  int liveCount();

 private:
  void ForgetGone();
  std::deque<engine::Ref<engine::GameObject>> live_;
};

}  // namespace game
