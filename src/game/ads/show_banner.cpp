/*
 * Forwards each enable to the ad facade, doing nothing without one.
 */
#include "game/ads/show_banner.h"

#include "game/ads/admanager.h"

namespace game {

TR_DEFINE_COMPONENT(ShowBanner) {}

void ShowBanner::OnEnable() {
  if (admanager::Instance) admanager::Instance->showBoxBanner();
}

}  // namespace game
