/*
 * Cycles a strip of icons: each enable starts a coroutine that shows one, waits and moves on,
 * wrapping from the last to the first.
 */
#include "game/menu/controlling_cross_promotion_icon.h"

namespace game {

namespace {
constexpr float kIconSeconds = 3;
constexpr size_t kIcons = 3;
}  // namespace

TR_DEFINE_COMPONENT(ControllingCrossPromotionIcon) {}

// Deactivating the object ends the routine, so every enable starts at icon 0.
void ControllingCrossPromotionIcon::OnEnable() {
  if (CrossPromtionGameIcons.size() < kIcons)
    engine::Log::Errorf("ControllingCrossPromotionIcon: {} icons set, {} are shown in turn",
                        CrossPromtionGameIcons.size(), kIcons);
  StartRoutine(Rotate());
}

engine::Routine ControllingCrossPromotionIcon::Rotate() {
  for (;;) {
    for (size_t icon = 0; icon < kIcons; ++icon) {
      ShowOnly(icon);
      co_await engine::Wait(kIconSeconds);
    }
  }
}

// Missing icons are skipped, but their turn still runs: with two icons set, the third turn hides
// both for three seconds.
void ControllingCrossPromotionIcon::ShowOnly(size_t icon) {
  for (size_t i = 0; i < kIcons && i < CrossPromtionGameIcons.size(); ++i)
    if (CrossPromtionGameIcons[i]) CrossPromtionGameIcons[i]->SetActive(i == icon);
}

}  // namespace game
