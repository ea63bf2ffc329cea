#include "game/menu/modes_locks_handler.h"

#include "engine/store/player_prefs.h"
#include "game/shell/mode_unlocks.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;

engine::Ref<ModesLocksHandler> ModesLocksHandler::instance;

TR_DEFINE_COMPONENT(ModesLocksHandler) {
  ops.SetSingleInstance([] { return ModesLocksHandler::instance.Get(); });
  ops.Add("checkModesLocks", &ModesLocksHandler::checkModesLocks);
}

void ModesLocksHandler::Start() {
  instance = engine::Ref<ModesLocksHandler>(*this);
  checkModesLocks();
}

void ModesLocksHandler::Update() {
  checkModesLocks();
}

void ModesLocksHandler::HideLock(size_t index) {
  if (index < modeLocks.size()) {
    // An unassigned entry inside the list is skipped without a report.
    if (modeLocks[index]) modeLocks[index]->SetActive(false);
    return;
  }
  // A short list is a scene fault; say so once instead of every frame.
  if (reportedShortList_) return;
  reportedShortList_ = true;
  engine::Log::Errorf("ModesLocksHandler: modeLocks has {} entries, {} are needed; lock {} skipped",
                      modeLocks.size(), kModeLockCount, index);
}

void ModesLocksHandler::checkModesLocks() {
  if (PlayerPrefs::GetInt(keys::kRaceModeLock) == 1) {
    HideLock(1);
    HideLock(4);
    HideLock(5);
  }
  if (PlayerPrefs::GetInt(keys::kModeLocksDerby) == 1) HideLock(2);
  if (PlayerPrefs::GetInt(keys::kUnlockedRaceLevels) > unlocks::kRaceLevelsBeforeOpenWorld)
    HideLock(3);
  if (PlayerPrefs::GetInt(keys::kUnlockedHudelLevels) > unlocks::kHurdleLevelsBeforeFreeDrive &&
      freeModeLock)
    freeModeLock->SetActive(false);
}

}  // namespace game
