#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adnet {

// The kinds of advert the network serves; banners included, so fill and the
// request record speak of every kind alike.
enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int kAdKindCount = 5;
inline constexpr std::array<AdKind, kAdKindCount> kAllAdKinds{
    AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial,
    AdKind::AppOpen};

// Lower-case names, as the automation driver spells them ("rewardedinterstitial").
const char* AdKindName(AdKind kind);
std::optional<AdKind> ParseAdKind(std::string_view name);

enum class AdSize { SmartBanner, Banner, MediumRectangle };
const char* AdSizeName(AdSize size);

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
const char* AdPositionName(AdPosition position);

// What an app sends with every load: targeting keywords and named extras.
struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
};

// What the network reports when a load or a show does not happen.
struct AdError {
  int code = 0;
  std::string message;
};

struct Reward {
  std::string type = "reward";
  double amount = 1;
};

// Pixel rectangle of a banner on the screen, origin top left.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

}  // namespace adnet
