#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;          // game time, scaled
  double unscaledTime = 0;  // real time since start
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  // A long hitch advances game time by at most this much in one frame.
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inFixedStep = false;
  // Game time stands still while something covers the whole app (a
  // full-screen advert), whatever the time scale says; real time goes on.
  bool gameTimeHeld = false;
  // A scene where little moves lets the window draw at most this many frames
  // a second while the player leaves it alone; 0 leaves it to the display.
  int calmFrameRate = 0;
  uint64_t frameCount = 0;
};

// Static access to the running engine's clocks, as game code expects.
class Time {
 public:
  static float time();
  static float deltaTime();  // fixedDeltaTime inside FixedUpdate
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static bool gameTimeHeld();
  static void HoldGameTime(bool held);
  // 0 or less: the display's rate.
  static void SetCalmFrameRate(int framesPerSecond);
  static uint64_t frameCount();
};

}  // namespace engine
