/*
 * Hides the portrait top banner through the ad facade, looked up afresh on both calls, so a
 * missing facade just skips that call.
 */
#include "game/ads/hide_small_banner.h"

#include "game/ads/admanager.h"

namespace game {

TR_DEFINE_COMPONENT(HideSmallBanner) {
  ops.Add("Hide_SmallBanner_Repeat", &HideSmallBanner::Hide_SmallBanner_Repeat);
}

void HideSmallBanner::Start() {
  Hide_SmallBanner_Repeat();
  Invoke("Hide_SmallBanner_Repeat", 1);
}

void HideSmallBanner::Hide_SmallBanner_Repeat() {
  if (admanager::Instance) admanager::Instance->HideBannerTopPotrait();
}

}  // namespace game
