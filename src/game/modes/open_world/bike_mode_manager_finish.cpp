/*
 * Runs the end of a level, from the touch of the finish to the result panel. LevelFinished fixes
 * the camera and sets GameFinished; after a delay ShowLevelComplete pays the coins, unlocks the
 * next level and stops time. A saved flag for each level tells a first clear from a replay, and it
 * has to be read for the pay before it is written.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/player_prefs.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "game/shell/coins.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/mode_unlocks.h"
#include "game/shell/rate_prompt.h"
#include "game/shell/saved_keys.h"

// The finish: the view of the bike, the coins, the unlock and the rate prompt.
namespace game {

using engine::PlayerPrefs;

namespace {
constexpr float kResultDelay = 3;
constexpr std::string_view kClearedKey = "BikeLevelCleared";
constexpr int kReplayShare = 5;  // a replay pays one part in this many
constexpr int kPayStep = 10;

// Level 3 is stored under "BikeLevelCleared3"; changing the prefix would make cleared levels pay
// in full again.
std::string ClearedKey(int level) {
  return std::string(kClearedKey) + std::to_string(level);
}
}  // namespace

bool BikeModeManager::Cleared(int level) {
  return PlayerPrefs::GetInt(ClearedKey(level)) != 0;
}

int BikeModeManager::ReplayPay(int firstClearPay) {
  // Integer division rounds down to a multiple of ten: 275 gives 55, then 5, then 50. A first pay
  // under 50 gives 0, and a negative one is raised to 0.
  return std::max(0, firstClearPay / kReplayShare / kPayStep * kPayStep);
}

int BikeModeManager::Pay(int level) const {
  if (level < 0 || level >= static_cast<int>(LevelPay.size())) {
    engine::Log::Errorf("BikeModeManager: no pay for bike level {}; it pays nothing", level);
    return 0;
  }
  const int first = LevelPay[static_cast<size_t>(level)];
  return Cleared(level) ? ReplayPay(first) : first;
}

void BikeModeManager::LevelFinished() {
  // A second touch of the finish (both wheels, say) is the same finish.
  if (GameFinished) return;
  const std::string n = std::to_string(currentLevel);
  const std::string first = keys::FirstAttempt(currentLevel);
  if (PlayerPrefs::GetInt(first) == 0) {
    CustomAnalytics::eventMessage("Bike" + n + "_clear_1stattempt");
    PlayerPrefs::SetInt(first, 1);
  }
  CustomAnalytics::eventMessage("Bike" + n + "_clear_overall");
  if (bikeCamera) bikeCamera->SetEnabled(false);
  if (LevelDataScript* level = Level();
      level && level->finishCameraTargetPosition && cameraObject) {
    engine::Transform& cam = cameraObject->gameObject().transform;
    cam.SetPosition(level->finishCameraTargetPosition->transform.Position());
    cam.SetRotation(level->finishCameraTargetPosition->transform.Rotation());
  }
  // Set before the delayed call, so further touches during the wait can't schedule a second
  // payout. It also starts LateUpdate turning the camera to the bike.
  GameFinished = true;
  if (MissionFailPanel && MissionFailPanel->activeSelf()) MissionFailPanel->SetActive(false);
  HideObjects();
  Invoke("ShowLevelComplete", kResultDelay);
}

void BikeModeManager::ShowLevelComplete() {
  if (currentLevel > unlocks::kBikeLevelsBeforeDerby) {
    PlayerPrefs::SetInt(keys::kModeLocksDerby, 1);
    if (modeDialogue) modeDialogue->SetActive(true);
  }
  if (MissionCompletePanel) MissionCompletePanel->SetActive(true);
  useTimer = false;
  CalculatePoints();
  UnlockNextLevel();
  CountRatePrompt(rateUs.Get());
  // Without the flag, returning from the background would start time again behind the result
  // panel.
  IsAlreadyPaused = true;
  engine::Time::SetTimeScale(0);
}

void BikeModeManager::CalculatePoints() {
  // Only this finish's pay: the scene keeps no running sum to pay twice.
  const bool first = !Cleared(currentLevel);
  // Has to precede the write below: once the level counts as cleared, Pay returns the smaller
  // replay sum.
  points = Pay(currentLevel);
  PlayerPrefs::SetInt(ClearedKey(currentLevel), 1);
  const int total = AddCoins(points);
  if (TotalPoints) TotalPoints->SetText(std::to_string(total));
  if (currentPoints) currentPoints->SetText(std::to_string(points));
  if (RewardKind) RewardKind->SetText(first ? "FIRST CLEAR" : "REPLAY");
}

void BikeModeManager::UnlockNextLevel() {
  const int last = static_cast<int>(LevlesScript.size()) - 1;
  // The saved number only ever rises. Replaying level 2 with 5 unlocked keeps 5, and the last
  // level unlocks nothing.
  if (currentLevel < last && PlayerPrefs::GetInt(keys::kUnlockedBikeModes) < currentLevel + 1)
    PlayerPrefs::SetInt(keys::kUnlockedBikeModes, currentLevel + 1);
}

}  // namespace game
