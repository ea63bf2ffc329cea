#pragma once

namespace game {

// What a rewarded advert is requested for; stored as its number in
// "RewardKey" and granted by the facade's reward dispatch when the advert is
// presented. Numbers without a name grant nothing.
enum class RewardCode : int {
  CharacterCoinOffer = 0,  // MainMenuManager.GetCoinsNew
  CoinOffer = 1,           // MainMenuManager.GetCoins
  UnlockCharacter = 2,     // MainMenuManager.UnlockChar
  Customization = 3,       // MainMenuManager.GetTyrereward
  StuntDoubleReward = 4,   // IngameManager.Doubling_Coinsafter_Reward
  RaceDoubleReward = 5,    // RaceModeIGM.Doubling_Coinsafter_Reward
  UnlockCar = 6,           // MainMenuManager.BuyCarAfterVideoAd
  DerbyExtraTime = 7,      // DerbyModeIGM.ExtraTimeGranted
  PuzzleHints = 9,         // LevelLoader.GrantHints
  StuntExtraTime = 10,     // IngameManager: "RewardWacthed" = 1
  StuntExtraFuel = 11,     // IngameManager: "RewardWacthed_For_Fuel" = 1
};

}  // namespace game
