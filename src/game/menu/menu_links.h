#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"

namespace game {

// The menu's outward links: rate, follow, privacy, more games and the
// promoted titles. One of the menu's panel controllers; the menu keeps these
// operation names too, so "MainMenuManager.RateUs" still reaches them.
class MenuLinks : public engine::Component {
  TR_COMPONENT(MenuLinks, engine::Component)
 public:
  std::string rateUsLink;
  std::string facebookLink;
  std::string privacyPolicyLink;
  std::string moreGamesLink;
  std::array<std::string, 3> promotionLinks;
  std::array<std::string, 3> aPromoLinks;  // APromo(1) and APromo(2); entry 0 unused

  void RateUs();
  void FBBTN();
  void privacypolicylink();
  void OpenURL();
  void MoreGames();
  void Promotion1();
  void Promotion2();
  void Promotion3();
  void APromo(int i);

 private:
  static void OpenLink(const std::string& link, const char* what);
};

}  // namespace game
