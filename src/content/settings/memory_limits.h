#pragma once

namespace content::memory {

// Device memory sizes (MB) at which the game changes what it does; each
// lives here only.
inline constexpr int kAdvertsMB = 1024;          // full-screen adverts above, banners from
inline constexpr int kRewardedAdvertsMB = 1500;  // rewarded adverts above
inline constexpr int kLowResolutionMB = 1500;    // the splash lowers the resolution at or below

}  // namespace content::memory
