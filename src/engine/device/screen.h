#pragma once

#include "engine/device/device.h"

namespace engine {

// The running device's screen, as game code asks for it.
class Screen {
 public:
  static int width();
  static int height();
  static void SetResolution(int width, int height, bool fullScreen);
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);
};

}  // namespace engine
