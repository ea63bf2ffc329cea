#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace game {

// Lifts the lock overlays of the mode selection as modes are unlocked; it
// only ever hides them.
class ModesLocksHandler : public engine::Component {
  TR_COMPONENT(ModesLocksHandler, engine::Component)
 public:
  static constexpr size_t kModeLockCount = 6;  // entries 1 to 5 are used

  // The latest handler started.
  static engine::Ref<ModesLocksHandler> instance;

  std::vector<engine::Ref<engine::GameObject>> modeLocks;
  engine::Ref<engine::GameObject> freeModeLock;

  void Start() override;
  void Update() override;

  void checkModesLocks();

 private:
  void HideLock(size_t index);
  bool reportedShortList_ = false;
};

}  // namespace game
