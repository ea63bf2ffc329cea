#pragma once

#include <string>
#include <vector>

#include "content/settings/memory_limits.h"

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
  int memoryLimit = memory::kAdvertsMB;
  int rewardedAdMemoryLimit = memory::kRewardedAdvertsMB;
  bool rewardedAds = true;
  bool rewardedInterAds = true;
  bool appOpen = true;
  bool smallBanner = true;
  bool rectangleBanner = true;
};

struct StartupSettings {
  AdServiceSettings ads;
  std::string privacyPolicyUrl;
};

// The one place these values live.
const StartupSettings& Startup();

}  // namespace content
