#include "game/modes/stunt/ingame_manager.h"

#include "game/shell/coins.h"

namespace game {

engine::Ref<IngameManager> IngameManager::gm;
namespace {
const engine::ResetWithEachEngine kResetInstance([] { IngameManager::gm.Reset(); });
}  // namespace

TR_DEFINE_COMPONENT(IngameManager) {
  ops.SetSingleInstance([] { return IngameManager::gm.Get(); });
  ops.Add("Doubling_Coinsafter_Reward", &IngameManager::Doubling_Coinsafter_Reward);
}

void IngameManager::Awake() {
  gm = engine::Ref<IngameManager>(*this);
}

void IngameManager::Doubling_Coinsafter_Reward() {
  GrantDoubledReward(points, TotalPoints.Get(), currentPoints.Get());
}

}  // namespace game
