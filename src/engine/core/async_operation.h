#pragma once

#include <functional>
#include <string>

namespace engine {

// An asynchronous scene load or unload. Progress rises to 0.9 while loading
// and becomes 1 in the frame the scene is switched in (isDone).
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  // While false, a load waits at 0.9 without switching in.
  bool allowSceneActivation = true;
  std::function<void()> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

}  // namespace engine
