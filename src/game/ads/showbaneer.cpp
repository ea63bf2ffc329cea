/*
 * Forwards enabling and the named `delay` operation to the ad facade; `delay` acts at once,
 * without waiting.
 */
#include "game/ads/showbaneer.h"

#include "game/ads/admanager.h"

namespace game {

TR_DEFINE_COMPONENT(Showbaneer) {
  ops.Add("delay", &Showbaneer::delay);
}

void Showbaneer::OnEnable() {
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
}

void Showbaneer::delay() {
  if (admanager::Instance) admanager::Instance->showBannerTop();
}

}  // namespace game
