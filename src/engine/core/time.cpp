/*
 * Reads and adjusts the clock state held by the current Engine; nothing is cached here, so each
 * call sees its latest values.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {

static const TimeState& T() {
  return Engine::Current().GetTime();
}

float Time::time() {
  // The clock accumulates as a double; narrowing to float loses fine steps as the value grows.
  return static_cast<float>(T().time);
}
float Time::deltaTime() {
  return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledTime() {
  return static_cast<float>(T().unscaledTime);
}
float Time::unscaledDeltaTime() {
  return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return T().fixedDeltaTime;
}
float Time::timeScale() {
  return T().timeScale;
}
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so game time can stop but not be asked to run backwards.
  Engine::Current().MutableTime().timeScale = scale < 0 ? 0 : scale;
}
bool Time::gameTimeHeld() {
  return T().gameTimeHeld;
}
void Time::HoldGameTime(bool held) {
  Engine::Current().MutableTime().gameTimeHeld = held;
}
void Time::SetCalmFrameRate(int framesPerSecond) {
  Engine::Current().MutableTime().calmFrameRate = framesPerSecond > 0 ? framesPerSecond : 0;
}
uint64_t Time::frameCount() {
  return T().frameCount;
}

}  // namespace engine
