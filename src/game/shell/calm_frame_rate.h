#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

// A scene where little moves (the menu's turning car) asks the window for at
// most `framesPerSecond` while the player leaves it alone: a desktop menu
// left open should not keep a core busy. Left alone for `restAfter` real
// seconds the scene rests: its idle motion stops (the orbit reads Resting)
// and the window draws `restFrameRate` times a second, until the next key,
// pointer or pad input. Taken back when it goes.
class CalmFrameRate : public engine::Component {
  TR_COMPONENT(CalmFrameRate, engine::Component)
 public:
  static engine::Ref<CalmFrameRate> instance;

  int framesPerSecond = 30;
  float restAfter = 15;
  int restFrameRate = 4;

  // The running scene's one rests.
  static bool Resting();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static bool PlayerActs();
  void Rest(bool resting);

  double lastInput_ = 0;
  bool resting_ = false;
};

}  // namespace game
