/*
 * Builds the table of outside pages once, on the first call of Links, and gives each caller the
 * same read-only copy. Store pages are a common prefix plus a package name, and the privacy
 * address comes from the start-up settings, so both places show the same page.
 */
#include "content/settings/links.h"

#include "content/settings/startup_settings.h"

namespace content {

namespace {

constexpr char kStore[] = "https://play.google.com/store/apps/details?id=";

// The package name becomes the value of the id query, so kStore has to end in "id=".
std::string StorePage(const char* package) {
  return std::string(kStore) + package;
}

LinkSettings Make() {
  LinkSettings l;
  l.rateUs = StorePage("com.turboramp.stunt.car.racing");
  l.facebook = "https://www.facebook.com/turborampgames";
  // One privacy page for the whole game: the consent screen's.
  l.privacyPolicy = Startup().privacyPolicyUrl;
  l.moreGames = "https://play.google.com/store/apps/dev?id=7240131965817542318";
  l.menuPromotions = {StorePage("com.turboramp.monster.truck.stunts"),
                      StorePage("com.turboramp.city.bike.rider"),
                      StorePage("com.turboramp.drift.parking.master")};
  l.aPromo = {"", StorePage("com.turboramp.offroad.jeep.hill"),
              StorePage("com.turboramp.police.chase.cop")};
  l.games = {StorePage("com.turboramp.mega.ramp.jump"),
             StorePage("com.turboramp.bus.simulator.coach"),
             StorePage("com.turboramp.tractor.farming.sim"),
             StorePage("com.turboramp.derby.demolition.crash")};
  return l;
}

}  // namespace

const LinkSettings& Links() {
  // Built on first use, so Make can call Startup without relying on the order in which globals are
  // initialised.
  static const LinkSettings links = Make();
  return links;
}

}  // namespace content
