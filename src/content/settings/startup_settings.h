#pragma once

#include <string>
#include <vector>

#include "game/shell/memory_tiers.h"

namespace content {

// What the advertising object is set up with in the start-up scene.
struct AdServiceSettings {
  std::string appOpenAdID;
  std::string topCenterBannerID;
  std::string topCenterBannerIDPotrait;
  std::string mediumRectangleBannerID;
  std::string interstitialAdID;
  std::string rewardedAdID;
  std::string rewardedInterstitialAdID;
  // Model-name fragments of phones that get no banners.
  std::vector<std::string> devicesList;
  bool ExcludeDevices = true;
  int memoryLimit = game::memory::kAdvertsMB;
  int rewardedAdMemoryLimit = game::memory::kRewardedAdvertsMB;
  bool rewardedAds = true;
  bool rewardedInterAds = true;
  bool appOpen = true;
  bool smallBanner = true;
  bool rectangleBanner = true;
};

// Seconds of the consent start-up's intro: the sound starts, then the logo
// animation, then the load of the menu begins.
struct IntroTimings {
  float soundDelay = 0;
  float animationDelay = 0;
  float logoSeconds = 0;
  float Total() const { return soundDelay + animationDelay + logoSeconds; }
};

struct StartupSettings {
  AdServiceSettings ads;
  IntroTimings intro;
  std::string privacyPolicyUrl;
};

// The one place these values live.
const StartupSettings& Startup();

}  // namespace content
