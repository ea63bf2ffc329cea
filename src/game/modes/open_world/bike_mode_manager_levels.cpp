#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/player_prefs.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {

using engine::PlayerPrefs;

constexpr int kFirstLevel = 1;  // the series a player rides starts at 1

// The highest level a player may pick: what was unlocked, the first at least.
int HighestOpen() {
  return std::max(kFirstLevel, PlayerPrefs::GetInt(keys::kUnlockedBikeModes));
}

}  // namespace

void BikeModeManager::ShowLevelSelect() {
  const int open = HighestOpen();
  for (size_t i = 0; i < LevelButtons.size(); ++i)
    if (LevelButtons[i]) LevelButtons[i]->interactable = static_cast<int>(i) <= open;
  for (size_t i = 0; i < LevelPayTexts.size(); ++i) {
    if (!LevelPayTexts[i]) continue;
    const int level = static_cast<int>(i);
    LevelPayTexts[i]->SetText(Cleared(level) ? fmt::format("+{} replay", Pay(level))
                                             : fmt::format("+{}", Pay(level)));
  }
  if (LevelSelectPanel) LevelSelectPanel->SetActive(true);
}

void BikeModeManager::HideLevelSelect() {
  if (LevelSelectPanel) LevelSelectPanel->SetActive(false);
}

void BikeModeManager::PlayBikeLevel(int level) {
  const int count = static_cast<int>(LevlesScript.size());
  if (level < kFirstLevel || level >= count || level > HighestOpen()) {
    engine::Log::Error("BikeModeManager: bike level " + std::to_string(level) + " is not open");
    return;
  }
  PlayerPrefs::SetInt(keys::kCurrentLevel, level);
  HideLevelSelect();
  // A fresh ride of the level picked: the scene again, without a restart's report.
  if (loadingScreen) loadingScreen->SetActive(true);
  engine::Time::SetTimeScale(1);
  IsAlreadyPaused = false;
  auto& scenes = engine::Engine::Current().Scenes();
  if (engine::Scene* active = scenes.ActiveScene()) scenes.LoadScene(active->BuildIndex());
}

}  // namespace game
