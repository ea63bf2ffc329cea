/*
 * Opens the web pages behind the menu's link buttons: each handler passes its link and a name for
 * the log to OpenLink, which opens the page or logs an error if the link is empty.
 */
#include <string>

#include "engine/device/application.h"
#include "game/menu/main_menu_manager.h"

namespace game {

namespace {
constexpr float kPrivacyLinkDelay = 0.03f;
}  // namespace

void MainMenuManager::OpenLink(const std::string& link, const char* what) {
  if (link.empty()) {
    engine::Log::Errorf("MainMenuManager: no link is set for {}", what);
    return;
  }
  engine::Application::OpenURL(link);
}

void MainMenuManager::RateUs() {
  OpenLink(rateUsLink, "RateUs");
}

void MainMenuManager::FBBTN() {
  OpenLink(facebookLink, "FBBTN");
}

void MainMenuManager::privacypolicylink() {
  // OpenURL is reached by its registered name 0.03 seconds later, so renaming it means changing
  // this string too.
  Invoke("OpenURL", kPrivacyLinkDelay);
}

void MainMenuManager::OpenURL() {
  OpenLink(privacyPolicyLink, "privacypolicylink");
}

void MainMenuManager::MoreGames() {
  OpenLink(moreGamesLink, "MoreGames");
}

void MainMenuManager::Promotion1() {
  OpenLink(promotionLinks[0], "Promotion1");
}

void MainMenuManager::Promotion2() {
  OpenLink(promotionLinks[1], "Promotion2");
}

void MainMenuManager::Promotion3() {
  OpenLink(promotionLinks[2], "Promotion3");
}

// Only the two promoted titles 1 and 2 exist.
void MainMenuManager::APromo(int i) {
  // The index is used as it is, so 1 reads element 1, whereas Promotion1 reads element 0 of its
  // own array. Other values are ignored without a log entry.
  if (i == 1 || i == 2) OpenLink(aPromoLinks[static_cast<size_t>(i)], "APromo");
}

}  // namespace game
