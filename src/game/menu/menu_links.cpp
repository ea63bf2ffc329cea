/*
 * Opens the menu's outside links. The button methods pick a stored link and pass it to OpenLink,
 * which logs an unset one under the button's name instead of opening it; the privacy link takes a
 * short timer first.
 */
#include "game/menu/menu_links.h"

#include "engine/core/log.h"
#include "engine/device/application.h"

namespace game {

namespace {
constexpr float kPrivacyLinkDelay = 0.03f;
}  // namespace

TR_DEFINE_COMPONENT(MenuLinks) {
  using L = MenuLinks;
  ops.Add("RateUs", &L::RateUs);
  ops.Add("FBBTN", &L::FBBTN);
  ops.Add("privacypolicylink", &L::privacypolicylink);
  ops.Add("OpenURL", &L::OpenURL);
  ops.Add("MoreGames", &L::MoreGames);
  ops.Add("Promotion1", &L::Promotion1);
  ops.Add("Promotion2", &L::Promotion2);
  ops.Add("Promotion3", &L::Promotion3);
  ops.Add("APromo", &L::APromo);
}

void MenuLinks::OpenLink(const std::string& link, const char* what) {
  if (link.empty()) {
    engine::Log::Errorf("MainMenuManager: no link is set for {}", what);
    return;
  }
  engine::Application::OpenURL(link);
}

void MenuLinks::RateUs() {
  OpenLink(rateUsLink, "RateUs");
}

void MenuLinks::FBBTN() {
  OpenLink(facebookLink, "FBBTN");
}

void MenuLinks::privacypolicylink() {
  // Runs OpenURL by its registered name after 0.03 seconds, so this string and the one in the
  // table must stay equal.
  Invoke("OpenURL", kPrivacyLinkDelay);
}

void MenuLinks::OpenURL() {
  // Takes no address of its own: it opens the privacy link and logs under the button that started
  // the timer.
  OpenLink(privacyPolicyLink, "privacypolicylink");
}

void MenuLinks::MoreGames() {
  OpenLink(moreGamesLink, "MoreGames");
}

void MenuLinks::Promotion1() {
  OpenLink(promotionLinks[0], "Promotion1");
}

void MenuLinks::Promotion2() {
  OpenLink(promotionLinks[1], "Promotion2");
}

void MenuLinks::Promotion3() {
  OpenLink(promotionLinks[2], "Promotion3");
}

// Only the two promoted titles 1 and 2 exist.
void MenuLinks::APromo(int i) {
  // The number is used directly as the index, so entry 0 is not read here, whereas Promotion1
  // starts at entry 0 of its own list.
  if (i == 1 || i == 2) OpenLink(aPromoLinks[static_cast<size_t>(i)], "APromo");
}

}  // namespace game
