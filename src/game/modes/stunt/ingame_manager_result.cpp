// What a level pays and unlocks, the doubled reward, the rate prompt and the
// time-out and fuel-out refills of a timed, fuelled level.
#include <algorithm>

#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/image.h"
#include "game/ads/admanager.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/ingame_manager_parts.h"
#include "game/modes/stunt/player_script.h"
#include "game/shell/coins.h"
#include "game/shell/level_data_script.h"
#include "game/shell/level_record.h"
#include "game/shell/mode_unlocks.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;
using stunt_detail::Show;

namespace {
constexpr int kRefillPrice = 500;
constexpr float kExtraSeconds = 150;
// Completions counted before the rate prompt's counter starts over.
constexpr int kRatePromptCycle = 4;

// Unlock keys only ever grow.
void RaiseTo(const char* key, int value) {
  // Replaying level 2 when 9 is saved offers 3, and 9 stays.
  if (PlayerPrefs::GetInt(key) < value) PlayerPrefs::SetInt(key, value);
}
}  // namespace

// Does all that a win brings in one pass: mode unlocks, panels, coins, the saved time and the next
// level. Stopping the game comes last, after the other steps have run.
void IngameManager::ShowLevelComplete() {
  // One level pays once, whatever schedules the result again.
  if (resultPaid_) return;
  resultPaid_ = true;
  UnlockModes();
  Show(CongratulationPanel, true);
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
  Show(MissionCompletePanel, true);
  // Both are switched off so that neither can run out behind the result.
  useTimer = false;
  useFuel = false;
  CalculatePoints();
  RecordLevelTime();
  if (StuntMode_New_Bool) {
    Hurdle_ModeLevel_UnLocks();
  } else {
    UnlockNextLevel();
  }
  CountTowardRatePrompt();
  // The flag goes with the stopped clock: restart, home and mode selection hand it to
  // `PauseController::Unpause`, while `NextLevel` sets the time scale itself.
  IsAlreadyPaused = true;
  engine::Time::SetTimeScale(0);
}

// The level's time and its saved best, per family and level.
void IngameManager::RecordLevelTime() {
  const LevelRecord record =
      RecordTime(StuntMode_New_Bool ? "Stunt" : "MegaRamp", currentLevel, LevelTime());
  if (levelTimeText) levelTimeText->SetText(RecordLine(record));
}

void IngameManager::UnlockModes() {
  const int n = currentLevel;
  // The key's step from 0 to 1 makes each dialogue appear once. True comes back only on the call
  // that made the step, which lets the caller open further keys with it.
  const auto unlockOnce = [this](const char* key, const char* mode, const char* alsoOpen) {
    if (PlayerPrefs::GetInt(key) != 0) return false;
    PlayerPrefs::SetInt(key, 1);
    ShowModeUnlocked(modeDialogue.Get(), mode, alsoOpen);
    return true;
  };
  // Applies from hurdle level 7 on and does not end the method, so one win can open this mode and
  // another below.
  if (StuntMode_New_Bool && n > 6) unlockOnce(keys::kMegaRampModeLock, "MEGA RAMP", "");
  if (n <= unlocks::kStuntLevelsBeforeModes) return;
  if (PlayerPrefs::GetInt(keys::kMode) != 0) {
    unlockOnce(keys::kModeLocksDerby, "DERBY", "");
  } else if (unlockOnce(keys::kModeLocks, "RACE", "Bike, mega ramp and derby are open too")) {
    // Setting the derby key here also keeps a later win with `kMode` set from announcing DERBY a
    // second time.
    PlayerPrefs::SetInt(keys::kRaceModeLock, 1);
    PlayerPrefs::SetInt(keys::kModeLocksDerby, 1);
  }
}

void IngameManager::CalculatePoints() {
  // The level's pay is added to what `points` already holds, and the sum is paid out in one go.
  // With 300 points in hand, level 3 pays 1800 and level 4 pays 2300.
  points = SaturatingAdd(points, currentLevel > 3 ? 2000 : 1500);
  const int balance = AddCoins(points);
  if (TotalPoints) TotalPoints->SetText(std::to_string(balance));
  if (GoldCoinsText) GoldCoinsText->SetText(std::to_string(GoldCoins));
  if (currentPoints) currentPoints->SetText(std::to_string(points));
}

void IngameManager::Hurdle_ModeLevel_UnLocks() {
  RaiseTo(keys::kUnlockedHudelLevels, currentLevel + 1);
}

void IngameManager::UnlockNextLevel() {
  // Same count as in `LoadAfterRealWait`: with 21 entries, level 20 is the last and has nothing to
  // unlock after it.
  const int megaRampLevels = static_cast<int>(LevlesScript.size()) - 1;
  if (currentLevel >= megaRampLevels) return;
  // `kMode` decides which saved key is raised; the level number is worked out the same way for
  // both.
  RaiseTo(
      PlayerPrefs::GetInt(keys::kMode) != 0 ? keys::kUnlockedHudelLevels : keys::kUnlockedLevels,
      currentLevel + 1);
}

// Counts one win per call. Five wins take the counter from 0 to 5; the sixth finds 5, which is
// above the cycle of 4, and puts it back to 0.
void IngameManager::CountTowardRatePrompt() {
  const int r = PlayerPrefs::GetInt(keys::kRateUs, 0);
  if (r > kRatePromptCycle) {
    PlayerPrefs::SetInt(keys::kRateUs, 0);
    if (PlayerPrefs::GetInt(keys::kRateUsDone, 0) != 0) Show(rateUs, false);
  } else {
    PlayerPrefs::SetInt(keys::kRateUs, r + 1);
  }
}

void IngameManager::rateUS() {
  // The flag is saved before the link opens, and also when the link is empty.
  PlayerPrefs::SetInt(keys::kRateUsDone, 1);
  if (!rateUsLink.empty()) engine::Application::OpenURL(rateUsLink);
}

// Only asks for the advert and pays nothing itself; the coins are granted in
// `Doubling_Coinsafter_Reward`.
void IngameManager::DoubleReward_Button() {
  if (admanager::Instance)
    admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::StuntDoubleReward);
}

// Works from `points`, so it has to run after `CalculatePoints` has added the level's pay.
void IngameManager::Doubling_Coinsafter_Reward() {
  GrantDoubledReward(points, TotalPoints.Get(), currentPoints.Get());
  ++doubledRewards;
}

// ---- time-out and fuel-out ----

void IngameManager::SetCarKinematic(bool on) {
  if (!Player) return;
  if (auto* body = Player->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(on);
}

void IngameManager::RefillFuel() {
  IncreasingFuelOfCar();
}

void IngameManager::RestartClockWithExtraTime() {
  ShowObjects();
  // Adds to the clock and does not reset it: 150 s on top of whatever is left. `TimeFinished`
  // switched the timer off, so it has to be switched on again here.
  timer += kExtraSeconds;
  useTimer = true;
}

// While `rewardAdShown` is false the player is offered more time and the game keeps running behind
// the panel. Once it is true, the fail panel comes up and the time scale goes to 0.
void IngameManager::TimeFinished() {
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
  Show(rewardAdShown ? MissionFailPanel : timeFinishedPanel, true);
  useTimer = false;
  HideObjects();
  SetCarKinematic(true);
  if (rewardAdShown) engine::Time::SetTimeScale(0);
  Report("_timeover");
}

void IngameManager::FuelFinished() {
  Show(FuelFinishedPanel, true);
  HideObjects();
  useFuel = false;
  SetCarKinematic(true);
  Report("_FuelFinished");
}

// Checks the balance before taking anything: 499 coins bring up the no-money panel and false, 500
// leave 0 and give true. Callers must grant the refill only on true.
bool IngameManager::PayForRefill() {
  if (PlayerPrefs::GetInt(keys::kTotalPoints) < kRefillPrice) {
    Show(No_Money_For_Time, true);
    return false;
  }
  const int balance = AddCoins(-kRefillPrice);
  if (TotalPoints) TotalPoints->SetText(std::to_string(balance));
  return true;
}

void IngameManager::GettingExtra_Time_After_PayingMoney() {
  if (!PayForRefill()) return;
  RestartClockWithExtraTime();
  Show(timeFinishedPanel, false);
  SetCarKinematic(false);
}

void IngameManager::GettingExtra_Fuel_ForCarByMoney() {
  if (!PayForRefill()) return;
  // Once the price is taken, paid fuel follows the same steps as fuel from an advert.
  GettingExtra_Fuel_By_RewardAd();
}

void IngameManager::GettingExtra_Fuel_By_RewardAd() {
  RefillFuel();
  Show(FuelFinishedPanel, false);
  SetCarKinematic(false);
  ShowObjects();
  useFuel = false;
}

// The rewarded refills go through the same advert as every other grant; the
// dispatch raises the saved flag this controller polls.
void IngameManager::ExtraTimeBTN() {
  PlayerPrefs::SetInt(keys::kRewardAdCallDB, 1);
  if (admanager::Instance)
    admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::StuntExtraTime);
}

void IngameManager::Extra_FuelBtn() {
  PlayerPrefs::SetInt(keys::kRewardAdCallDB, 1);
  if (admanager::Instance)
    admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::StuntExtraFuel);
}

void IngameManager::LevelFail() {
  PlayerPrefs::SetInt(keys::kLvlFailedAdCallDB, 1);
}

void IngameManager::ShowRewardAd() {
  Show(RewardAdPanel, true);
}

void IngameManager::ShowNoRewardAd() {
  Show(noRewardPanel, true);
}

// Answers to the adverts arrive as saved numbers. Each flag is cleared before it is acted on, so
// one advert is not granted again on the next poll. A 1 gives the extra time; a 2 gives none and
// swaps the advert panel for the no-reward one.
void IngameManager::PollRewardFlags() {
  const int watched = PlayerPrefs::GetInt(keys::kRewardWacthed);
  if (watched == 1) {
    PlayerPrefs::SetInt(keys::kRewardWacthed, 0);
    RestartClockWithExtraTime();
    Show(timeFinishedPanel, false);
    // The car is respawned while it is still held, and released only afterwards.
    if (PlayerScript* car = CarScript()) car->Respawn();
    SetCarKinematic(false);
  } else if (watched == 2) {
    PlayerPrefs::SetInt(keys::kRewardWacthed, 0);
    Show(noRewardPanel, true);
    Show(RewardAdPanel, false);
  }
  // Fuel has a flag of its own and is tested apart from the clock, so both refills can be granted
  // in one poll.
  if (PlayerPrefs::GetInt(keys::kRewardWacthedForFuel) == 1) {
    PlayerPrefs::SetInt(keys::kRewardWacthedForFuel, 0);
    GettingExtra_Fuel_By_RewardAd();
  }
}

}  // namespace game
