/*
 * Fills the start-up settings once, on the first call of Startup, and returns the same read-only
 * object from then on. Fields not set here, such as the memory limits and the switches for single
 * ad kinds, keep the defaults given in the struct.
 */
#include "content/settings/startup_settings.h"

namespace content {

namespace {
StartupSettings Make() {
  StartupSettings s;
  AdServiceSettings& a = s.ads;
  a.appOpenAdID = "ca-app-pub-6148522737491036/4162875309";
  a.topCenterBannerID = "ca-app-pub-6148522737491036/7345128860";
  a.topCenterBannerIDPotrait = "ca-app-pub-6148522737491036/2093801457";
  a.mediumRectangleBannerID = "ca-app-pub-6148522737491036/5810366143";
  a.interstitialAdID = "ca-app-pub-6148522737491036/9478032616";
  a.rewardedAdID = "ca-app-pub-6148522737491036/3926178054";
  a.rewardedInterstitialAdID = "ca-app-pub-6148522737491036/6601534798";
  // Phones whose banner views crashed or stalled the game in the field.
  a.devicesList = {"SM-J200", "SM-G530", "SM-J111", "Redmi 4A", "moto e5", "TECNO KB2"};
  a.ExcludeDevices = true;
  // With these values IntroTimings::Total gives 1 + 1 + 5 = 7 seconds.
  s.intro = {.soundDelay = 1, .animationDelay = 1, .logoSeconds = 5};
  s.privacyPolicyUrl = "https://sites.google.com/view/turboramp-privacy-policy";
  return s;
}
}  // namespace

const StartupSettings& Startup() {
  static const StartupSettings settings = Make();
  return settings;
}

}  // namespace content
