#pragma once

#include <string>

#include "content/stunt/stunt_levels.h"

namespace content::menu {

// The coins a body entry, a tyre or a neon colour costs, and the label of
// the buttons that buy one.
inline constexpr int kItemPrice = 500;
inline std::string BuyItemLabel() {
  return "BUY " + std::to_string(kItemPrice);
}

// Level lists of the menu, sized for the levels the modes have.
inline constexpr int kHurdleLevels = content::kHurdleTracks;
inline constexpr int kRaceLevels = 10;
inline constexpr int kDerbyLevels = 10;
// Open-world races launched from the menu, by day and by night.
inline constexpr int kDayRaceLevels = 5;
inline constexpr int kNightRaceLevels = 5;

// Seconds the loading panel stays up after a switch between the garage and
// the menu view: on devices above game::memory::kHeavyEffectsMB, and on the
// others.
inline constexpr float kViewSwitchSecondsLarge = 4;
inline constexpr float kViewSwitchSecondsSmall = 3;

}  // namespace content::menu
