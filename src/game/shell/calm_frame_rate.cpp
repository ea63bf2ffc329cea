/*
 * Lowers the frame rate asked for while a scene is left alone. Update stamps the real time of the
 * latest input and compares its age with restAfter; Rest stores the outcome and passes on the
 * matching rate, and Resting exposes it through the shared instance.
 */
#include "game/shell/calm_frame_rate.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace game {

engine::Ref<CalmFrameRate> CalmFrameRate::instance;

namespace {
const engine::ResetWithEachEngine kResetInstance([] { CalmFrameRate::instance.Reset(); });
}  // namespace

TR_DEFINE_COMPONENT(CalmFrameRate) {}

bool CalmFrameRate::Resting() {
  return instance && instance->isActiveAndEnabled() && instance->resting_;
}

void CalmFrameRate::OnEnable() {
  instance = engine::Ref<CalmFrameRate>(*this);
  lastInput_ = engine::Time::unscaledTime();
  Rest(false);
}

void CalmFrameRate::OnDisable() {
  resting_ = false;
  // During shutdown the engine may be gone already, so the request is withdrawn only while one is
  // current.
  if (engine::Engine::HasCurrent()) engine::Time::SetCalmFrameRate(0);
}

void CalmFrameRate::Update() {
  const double now = engine::Time::unscaledTime();
  if (PlayerActs()) lastInput_ = now;
  Rest(now - lastInput_ >= restAfter);
}

void CalmFrameRate::Rest(bool resting) {
  resting_ = resting;
  engine::Time::SetCalmFrameRate(resting ? restFrameRate : framesPerSecond);
}

bool CalmFrameRate::PlayerActs() {
  using engine::Input;
  if (Input::anyKey() || Input::touchCount() > 0 || Input::GetAxis("Mouse X") != 0 ||
      Input::GetAxis("Mouse Y") != 0)
    return true;
  for (int b = 0; b < Input::kMouseButtons; ++b)
    if (Input::GetMouseButton(b)) return true;
  if (!Input::gamepadConnected()) return false;
  for (int b = 0; b < engine::kGamepadButtonCount; ++b)
    if (Input::GetGamepadButton(static_cast<engine::GamepadButton>(b))) return true;
  // Stick travel up to 0.2 does not count, so a slightly drifting pad lets the scene rest.
  for (const auto axis : {engine::GamepadAxis::LeftX, engine::GamepadAxis::LeftY})
    if (std::abs(Input::GetGamepadAxis(axis)) > 0.2f) return true;
  return false;
}

}  // namespace game
