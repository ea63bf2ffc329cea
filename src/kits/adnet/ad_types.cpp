/*
 * Turns the advert enums into fixed lower-case names and turns a kind's name back into its value.
 * Parsing reuses the naming function, so the two directions cannot disagree.
 */
#include "kits/adnet/ad_types.h"

namespace adnet {

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::RewardedInterstitial:
      return "rewardedinterstitial";
    case AdKind::AppOpen:
      return "appopen";
  }
  // Reached only by a value outside the listed enumerators, such as one cast from a bad integer.
  return "unknown";
}

// The match is exact: "rewarded" parses, "Rewarded" gives nothing. A new kind needs both a case in
// AdKindName and an entry in kAllAdKinds to be found here.
std::optional<AdKind> ParseAdKind(std::string_view name) {
  for (AdKind kind : kAllAdKinds)
    if (name == AdKindName(kind)) return kind;
  return std::nullopt;
}

const char* AdSizeName(AdSize size) {
  switch (size) {
    case AdSize::SmartBanner:
      return "smart";
    case AdSize::Banner:
      return "banner";
    case AdSize::MediumRectangle:
      return "mediumrectangle";
  }
  return "unknown";
}

const char* AdPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return "top";
    case AdPosition::Bottom:
      return "bottom";
    case AdPosition::TopLeft:
      return "topleft";
    case AdPosition::TopRight:
      return "topright";
    case AdPosition::BottomLeft:
      return "bottomleft";
    case AdPosition::BottomRight:
      return "bottomright";
  }
  return "unknown";
}

}  // namespace adnet
