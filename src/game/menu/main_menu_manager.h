#pragma once

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

// The "MainMenu" scene's controller. For now it carries its single instance
// and the grants of rewarded adverts; the rest of the menu joins it later.
class MainMenuManager : public engine::Component {
  TR_COMPONENT(MainMenuManager, engine::Component)
 public:
  // The latest menu created; stale once its scene is gone.
  static engine::Ref<MainMenuManager> mainmenu;

  int currentVehicle = 0;
  int charIndex = 0;
  engine::Ref<engine::Text> TotalCoins;
  engine::Ref<engine::Text> TotalCoins2;
  engine::Ref<engine::Text> TotalCoins3;
  engine::Ref<engine::GameObject> PlayBTN;
  engine::Ref<engine::GameObject> BuyBTN;
  engine::Ref<engine::GameObject> VideoBtn;
  engine::Ref<engine::GameObject> charPlayBtn;
  engine::Ref<engine::GameObject> charBuyBtn;
  engine::Ref<engine::GameObject> charWatchVideobutton;
  engine::Ref<engine::GameObject> notEnoughcashChar;

  void Awake() override;

  // Grants of rewarded adverts (reward codes 0, 1, 2, 3, 6).
  void GetCoinsNew();
  void GetCoins();
  void UnlockChar();
  void GetTyrereward();
  void BuyCarAfterVideoAd();

  void UpdatePoints();
  void CheckCharacters();
};

}  // namespace game
