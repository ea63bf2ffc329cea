#pragma once

// The device memory sizes (MB) at which the game leaves something out to
// stay smooth on a smaller device, each named once, by what it decides. A
// device with more memory than a tier gets what the tier names.
namespace game::memory {

// Full-screen adverts, the bike's notice before one, the stunt car's
// "fuel full" notice and the bike camera's middle view distance.
inline constexpr int kAdvertsMB = 1024;

// Rewarded adverts, the race's advert after a level, the stunt car's nitro
// flame and a pause that stops time in the city race.
inline constexpr int kRewardedAdvertsMB = 1500;
// At or below it the splash lowers the resolution.
inline constexpr int kLowResolutionMB = kRewardedAdvertsMB;

// Explosions and wrecks' effects, the race's advert on the way to the menu
// and its shorter waits, the stunt finish's longer loading view, the
// garage's longer switch, and more than the lowest graphics quality.
inline constexpr int kHeavyEffectsMB = 2048;

// Everything else: radial blur, particle effects, view distances past 250 m,
// the menu's rewarded-advert button and the derby's advert after a failed
// level.
inline constexpr int kFullDetailMB = 3072;

// Thresholds that decide one thing each.
inline constexpr int kExtraTimeAdvertMB = 950;  // the derby's extra-time advert
inline constexpr int kHeavySceneryMB = 2800;    // heavy scenery stays shown
inline constexpr int kHighQualityMB = 4000;     // the menu starts at high quality
inline constexpr int kFarthestViewMB = 4096;    // the city's farthest view, car lamps at night

}  // namespace game::memory
