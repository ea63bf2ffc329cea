#pragma once

#include <array>
#include <string>

namespace content {

// Every page the game opens in the browser or store app, in one place.
struct LinkSettings {
  std::string rateUs;         // this game's store page
  std::string facebook;       // the maker's social page
  std::string privacyPolicy;  // shared with the start-up consent screen
  std::string moreGames;      // the maker's developer page in the store
  // Three promotion buttons of the main menu.
  std::array<std::string, 3> menuPromotions;
  // APromo(1) and APromo(2); index 0 is unused.
  std::array<std::string, 3> aPromo;
  // GAMES_LINKS.Game1 to Game4.
  std::array<std::string, 4> games;
};

const LinkSettings& Links();

}  // namespace content
