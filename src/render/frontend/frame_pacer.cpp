/*
 * Works out a display's frame period and the sleep left in it.
 */
#include "render/frontend/frame_pacer.h"

#include <cmath>

namespace render {

double FramePacer::PeriodFor(int refreshRate) {
  return 1.0 / (refreshRate > 0 ? refreshRate : 60);
}

int FramePacer::DelayMs(double frameStart, double now) const {
  const double left = frameStart + period_ - now;
  // Rounding down wakes early: 16.7 ms becomes 16.
  return left > 0 ? static_cast<int>(std::floor(left * 1000)) : 0;
}

}  // namespace render
