/*
 * Gates mission choice by two saved numbers for drift and two for parking: the level last started
 * and the level opened by wins. Opening the panel recomputes the locks from the larger of the two.
 * A start refreshes those locks, checks the choice and the free-roaming mode, then saves the level
 * before bringing up its course.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// How far each series has been won: the level select opens up to there.
constexpr std::string_view kDriftLevelsWon = "DriftLevelsWon";
constexpr std::string_view kParkingLevelsWon = "ParkingLevelsWon";

int Reached(std::string_view levelKey, std::string_view wonKey) {
  return std::max(PlayerPrefs::GetInt(levelKey), PlayerPrefs::GetInt(wonKey));
}

// The limit is inclusive: with reached 2, buttons 0, 1 and 2 open and the rest lock.
void Unlock(const std::vector<engine::Ref<engine::Button>>& buttons, int reached) {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->interactable = static_cast<int>(i) <= reached;
}

// An index outside the list is refused, while an empty slot within it counts as open, having no
// button to hold a lock.
bool Selectable(const std::vector<engine::Ref<engine::Button>>& buttons, int level) {
  if (level < 0 || level >= static_cast<int>(buttons.size())) return false;
  return !buttons[static_cast<size_t>(level)] || buttons[static_cast<size_t>(level)]->interactable;
}

}  // namespace

void GameManagerOpenWorld::ShowMissionSelect() {
  Unlock(DriftLevelButtons, Reached(keys::kDriftLevelNu, kDriftLevelsWon));
  Unlock(ParkingLevelButtons, Reached(keys::kParkingLevelNu, kParkingLevelsWon));
  if (MissionSelectPanel) MissionSelectPanel->SetActive(true);
}

void GameManagerOpenWorld::HideMissionSelect() {
  if (MissionSelectPanel) MissionSelectPanel->SetActive(false);
}

void GameManagerOpenWorld::StartDriftLevel(int level) {
  ShowMissionSelect();  // brings the locks up to date
  // A refused start leaves the panel open, since the refresh above has just shown it.
  if (!Selectable(DriftLevelButtons, level) || ModeNu_To_Played != kFreeRoaming) {
    engine::Log::Error("GameManagerOpenWorld: drift level " + std::to_string(level) +
                       " cannot be started now");
    return;
  }
  HideMissionSelect();
  PlayerPrefs::SetInt(keys::kDriftLevelNu, level);
  ShowingDriftEnviornment();
}

void GameManagerOpenWorld::StartParkingLevel(int level) {
  ShowMissionSelect();
  if (!Selectable(ParkingLevelButtons, level) || ModeNu_To_Played != kFreeRoaming) {
    engine::Log::Error("GameManagerOpenWorld: parking level " + std::to_string(level) +
                       " cannot be started now");
    return;
  }
  HideMissionSelect();
  PlayerPrefs::SetInt(keys::kParkingLevelNu, level);
  ShowParkingEnviornment();
}

void GameManagerOpenWorld::RecordWin(bool drift) {
  const std::string_view key = drift ? kDriftLevelsWon : kParkingLevelsWon;
  // Winning level 2 stores 3, which opens the next button; replaying level 0 later keeps the 3.
  PlayerPrefs::SetInt(key, std::max(PlayerPrefs::GetInt(key), currentLevel + 1));
}

}  // namespace game
