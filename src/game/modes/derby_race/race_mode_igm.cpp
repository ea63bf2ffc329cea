#include "game/modes/derby_race/race_mode_igm.h"

#include "game/shell/coins.h"

namespace game {

engine::Ref<RaceModeIGM> RaceModeIGM::ins;

TR_DEFINE_COMPONENT(RaceModeIGM) {
  ops.SetSingleInstance([] { return RaceModeIGM::ins.Get(); });
  ops.Add("Doubling_Coinsafter_Reward", &RaceModeIGM::Doubling_Coinsafter_Reward);
}

void RaceModeIGM::Awake() {
  if (!ins) ins = engine::Ref<RaceModeIGM>(*this);
}

void RaceModeIGM::Doubling_Coinsafter_Reward() {
  points *= 2;
  const int balance = AddCoins(points);
  if (TotalPoints) TotalPoints->SetText(std::to_string(balance));
  if (currentPoints) currentPoints->SetText(std::to_string(points));
}

}  // namespace game
