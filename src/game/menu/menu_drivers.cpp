/*
 * Runs the drivers panel around charIndex, the driver on show. Browsing moves charIndex, refreshes
 * the buttons from the saved ownership, swaps the visible model and saves it as the selection in
 * the same step. Buying for coins and the video reward meet in UnlockChar, which marks the driver
 * at charIndex as owned. Ownership and selection live in PlayerPrefs, while the balance labels
 * belong to MenuGarage and are reached through the menu on the same object.
 */
#include "game/menu/menu_drivers.h"

#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_garage.h"
#include "game/shell/coins.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

TR_DEFINE_COMPONENT(MenuDrivers) {
  using D = MenuDrivers;
  ops.Add("CheckCharacters", &D::CheckCharacters);
  ops.Add("NextCharacter", &D::NextCharacter);
  ops.Add("PreviousCharacter", &D::PreviousCharacter);
  ops.Add("SetChar", &D::SetChar);
  ops.Add("SelectChar", &D::SelectChar);
  ops.Add("BuyCharacter", &D::BuyCharacter);
  ops.Add("UnlockChar", &D::UnlockChar);
  ops.Add("WatchVideoChar", &D::WatchVideoChar);
  ops.Add("RewardAd_For_CoinNew", &D::RewardAd_For_CoinNew);
  ops.Add("GetCoinsNew", &D::GetCoinsNew);
  ops.Add("CharacterPlayNextSound", &D::CharacterPlayNextSound);
}

void MenuDrivers::CheckCharacters() {
  // Only a saved 1 counts as owned. The play button and the two unlock buttons are set to opposite
  // states, so they are not offered together.
  const bool owned = PlayerPrefs::GetInt(keys::Char(charIndex)) == 1;
  Show(charPlayBtn, owned);
  Show(charBuyBtn, !owned);
  Show(charWatchVideobutton, !owned);
}

void MenuDrivers::ShowCharacter(int index) {
  // charIndex has to change first, because CheckCharacters reads it to pick the ownership key.
  charIndex = index;
  CheckCharacters();
  SetChar(charIndex);
}

// Browsing wraps at both ends of the list.
void MenuDrivers::NextCharacter() {
  const int count = static_cast<int>(characters.size());
  if (count == 0) {
    engine::Log::Error("MainMenuManager: there are no characters to show");
    return;
  }
  // With 5 drivers, 3 goes to 4 and 4 goes to 0; a negative index also restarts at 0.
  ShowCharacter(charIndex + 1 >= count || charIndex < 0 ? 0 : charIndex + 1);
}

void MenuDrivers::PreviousCharacter() {
  const int count = static_cast<int>(characters.size());
  if (count == 0) {
    engine::Log::Error("MainMenuManager: there are no characters to show");
    return;
  }
  // With 5 drivers, 3 goes to 2 and 0 goes to 4; an index far past the list, such as 9, lands on 4
  // instead of 8.
  ShowCharacter(charIndex <= 0 || charIndex > count ? count - 1 : charIndex - 1);
}

// The character on show is saved, owned or not.
void MenuDrivers::SetChar(int charNum) {
  // Tested before any model is hidden, so a bad index leaves the visible driver and the saved
  // selection alone.
  if (charNum < 0 || static_cast<size_t>(charNum) >= characters.size()) {
    engine::Log::Errorf("MainMenuManager: character {} does not exist (there are {}); skipped",
                        charNum, characters.size());
    return;
  }
  for (const auto& model : characters) Show(model, false);
  PlayerPrefs::SetInt(keys::kSelectedCharacter, charNum);
  Show(characters[static_cast<size_t>(charNum)], true);
}

void MenuDrivers::SelectChar() {
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
  PlayerPrefs::SetInt(keys::kSelectedCharacter, charIndex);
}

void MenuDrivers::BuyCharacter() {
  // A balance of exactly 1000 is enough and drops to 0; at 999 the panel opens and nothing is
  // charged.
  if (CoinBalance() < kCharacterPrice) {
    Show(notEnoughcashChar, true);
    return;
  }
  AddCoins(-kCharacterPrice);
  UpdatePoints();
  UnlockChar();
}

// Also reward code 2: the character on show when the reward arrives.
void MenuDrivers::UnlockChar() {
  PlayerPrefs::SetInt(keys::Char(charIndex), 1);
  CheckCharacters();
}

void MenuDrivers::WatchVideoChar() {
  if (admanager::Instance)
    admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::UnlockCharacter);
}

void MenuDrivers::RewardAd_For_CoinNew() {
  MainMenuManager::ClearRewardMarkers();
  if (admanager::Instance)
    admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::CharacterCoinOffer);
}

void MenuDrivers::GetCoinsNew() {
  AddCoins(kRewardCoins);
  UpdatePoints();
  Show(notEnoughcashChar, false);
}

void MenuDrivers::CharacterPlayNextSound() {
  if (charNextButtonClick) charNextButtonClick->Play();
}

void MenuDrivers::WriteFirstRunDefaults() {
  for (size_t m = 0; m < characters.size(); ++m)
    PlayerPrefs::SetInt(keys::Char(static_cast<int>(m)), 0);
  // Has to follow the loop, which has just cleared driver 0 with the others.
  PlayerPrefs::SetInt(keys::Char(0), 1);
}

void MenuDrivers::UpdatePoints() {
  if (auto* menu = gameObject().GetComponent<MainMenuManager>())
    menu->PanelController<MenuGarage>().UpdatePoints();
}

}  // namespace game
