/*
 * Starts a routine that hides the current top banner, waits one second, then shows the portrait
 * banner through admanager.
 */
#include "game/ads/adds.h"

#include "game/ads/admanager.h"

namespace game {

TR_DEFINE_COMPONENT(Adds) {}

void Adds::Start() {
  StartRoutine(SwapBanners());
}

engine::Routine Adds::SwapBanners() {
  if (admanager::Instance) admanager::Instance->HideBannerTop();
  co_await engine::Wait(1);
  if (admanager::Instance) admanager::Instance->ShowbannerTopPotrait();
}

}  // namespace game
