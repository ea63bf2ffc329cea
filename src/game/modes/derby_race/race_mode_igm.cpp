#include "game/modes/derby_race/race_mode_igm.h"

#include "game/shell/coins.h"

namespace game {

engine::Ref<RaceModeIGM> RaceModeIGM::ins;
namespace {
const engine::ResetWithEachEngine kResetInstance([] { RaceModeIGM::ins.Reset(); });
}  // namespace

TR_DEFINE_COMPONENT(RaceModeIGM) {
  ops.SetSingleInstance([] { return RaceModeIGM::ins.Get(); });
  ops.Add("Doubling_Coinsafter_Reward", &RaceModeIGM::Doubling_Coinsafter_Reward);
}

void RaceModeIGM::Awake() {
  if (!ins) ins = engine::Ref<RaceModeIGM>(*this);
}

void RaceModeIGM::Doubling_Coinsafter_Reward() {
  GrantDoubledReward(points, TotalPoints.Get(), currentPoints.Get());
}

}  // namespace game
