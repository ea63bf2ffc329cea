#include "game/menu/main_menu_manager.h"

#include <string>

#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;

engine::Ref<MainMenuManager> MainMenuManager::mainmenu;

TR_DEFINE_COMPONENT(MainMenuManager) {
  ops.Add("GetCoinsNew", &MainMenuManager::GetCoinsNew);
  ops.Add("GetCoins", &MainMenuManager::GetCoins);
  ops.Add("UnlockChar", &MainMenuManager::UnlockChar);
  ops.Add("GetTyrereward", &MainMenuManager::GetTyrereward);
  ops.Add("BuyCarAfterVideoAd", &MainMenuManager::BuyCarAfterVideoAd);
  ops.Add("UpdatePoints", &MainMenuManager::UpdatePoints);
  ops.Add("CheckCharacters", &MainMenuManager::CheckCharacters);
  ops.SetSingleInstance([] { return MainMenuManager::mainmenu.Get(); });
}

void MainMenuManager::Awake() { mainmenu = this; }

static void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void MainMenuManager::UpdatePoints() {
  const std::string coins = std::to_string(PlayerPrefs::GetInt(keys::kTotalPoints));
  for (auto* label : {&TotalCoins, &TotalCoins2, &TotalCoins3})
    if (*label) (*label)->text = coins;
}

void MainMenuManager::GetCoinsNew() {
  PlayerPrefs::SetInt(keys::kTotalPoints, PlayerPrefs::GetInt(keys::kTotalPoints) + 1000);
  UpdatePoints();
  SetActive(notEnoughcashChar, false);
}

void MainMenuManager::GetCoins() {
  PlayerPrefs::SetInt(keys::kTotalPoints, PlayerPrefs::GetInt(keys::kTotalPoints) + 1000);
  UpdatePoints();
}

void MainMenuManager::UnlockChar() {
  PlayerPrefs::SetInt(keys::Char(charIndex), 1);
  CheckCharacters();
}

void MainMenuManager::CheckCharacters() {
  const bool owned = PlayerPrefs::GetInt(keys::Char(charIndex)) == 1;
  SetActive(charPlayBtn, owned);
  SetActive(charBuyBtn, !owned);
  SetActive(charWatchVideobutton, !owned);
}

void MainMenuManager::GetTyrereward() { PlayerPrefs::SetInt(keys::kTyreBuy, 1); }

void MainMenuManager::BuyCarAfterVideoAd() {
  PlayerPrefs::SetInt(keys::Car(currentVehicle), 1);
  SetActive(BuyBTN, false);
  SetActive(VideoBtn, false);
  SetActive(PlayBTN, true);
}

}  // namespace game
