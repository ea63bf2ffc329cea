#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

// The DRIVERS panel: browsing the drivers, buying one for coins or a video,
// and choosing the one the levels use. One of the menu's panel controllers;
// the menu keeps these operation names too ("MainMenuManager.NextCharacter").
class MenuDrivers : public engine::Component {
  TR_COMPONENT(MenuDrivers, engine::Component)
 public:
  static constexpr int kCharacterPrice = 1000;
  static constexpr int kRewardCoins = 1000;

  std::vector<engine::Ref<engine::GameObject>> characters;
  int charIndex = 0;
  engine::Ref<engine::GameObject> charPlayBtn;
  engine::Ref<engine::GameObject> charBuyBtn;
  engine::Ref<engine::GameObject> charWatchVideobutton;
  engine::Ref<engine::GameObject> notEnoughcashChar;
  engine::Ref<engine::AudioSource> charNextButtonClick;

  void CheckCharacters();
  void NextCharacter();
  void PreviousCharacter();
  void SetChar(int charNum);
  void SelectChar();
  void BuyCharacter();
  void UnlockChar();
  void WatchVideoChar();
  void RewardAd_For_CoinNew();
  void GetCoinsNew();
  void CharacterPlayNextSound();
  // The first run owns driver 0 alone.
  void WriteFirstRunDefaults();

 private:
  void ShowCharacter(int index);
  // The balance labels of the menu beside this controller.
  void UpdatePoints();
};

}  // namespace game
