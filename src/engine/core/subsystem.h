#pragma once

namespace engine {

// A runtime service (physics world, store, audio, input...) that the engine
// drives at fixed points of the frame. Installed with Engine::Get<T>().
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void OnBeginFrame() {}
  virtual void OnFixedStep(float /*dt*/) {}
  virtual void OnFrameEnd() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
};

}  // namespace engine
